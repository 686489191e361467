/*
 * Counts references and deletes an object when its last one is released. Weak handles share a
 * WeakControl that can outlive the object, and the pool holds references to be released at the
 * next drain.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<Ref*>& pooled() {
    static auto* objects = new std::vector<Ref*>();  // never destroyed: objects may be released during exit
    return *objects;
}
}  // namespace

Ref::~Ref() {
    if (weak_) {
        // Remaining handles now read null; the control block itself goes when the last of them
        // lets go.
        weak_->object_ = nullptr;
        weak_->release();
    }
}

void Ref::retain() {
    ENGINE_ASSERT(references_ > 0, "retain of a dead object");
    ++references_;
}

void Ref::release() {
    ENGINE_ASSERT(references_ > 0, "release of a dead object");
    if (references_ == 0) return;
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

// The returned pointer carries no hold of its own; the caller must retain it, as WeakPtr does.
WeakControl* Ref::weakControl() {
    if (!weak_) weak_ = new WeakControl(this);
    return weak_;
}

void WeakControl::release() {
    if (--handles_ == 0) delete this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

// Takes over a reference without retaining, so an object added twice is released twice.
void AutoreleasePool::add(Ref* object) {
    pooled().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> objects;
    objects.swap(pooled());
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    const auto& objects = pooled();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

std::size_t AutoreleasePool::size() const {
    return pooled().size();
}

}  // namespace engine
