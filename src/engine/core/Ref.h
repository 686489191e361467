#pragma once

#include <cstdint>

namespace engine {

class WeakControl;

// Base of every counted engine object. A new object holds one reference; create() functions hand that one
// to the autorelease pool, which gives it back at the end of the frame unless someone retained the object.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return references_; }

    // Shared with weak handles; made on first request and told when this object dies.
    WeakControl* weakControl();

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned references_ = 1;
    WeakControl* weak_ = nullptr;
};

class WeakControl {
public:
    void retain() { ++handles_; }
    void release();
    Ref* object() const { return object_; }

private:
    friend class Ref;
    explicit WeakControl(Ref* object) : object_(object) {}
    Ref* object_;
    unsigned handles_ = 1;  // the object's own hold, dropped when it dies
};

// Objects whose last autoreleased reference is given back once a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const;

private:
    AutoreleasePool() = default;
};

}  // namespace engine
