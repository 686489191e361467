#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// Counting smart pointer over Ref objects: holding a Ptr is holding a reference.
template <typename T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(const Ptr& other) { return *this = other.object_; }
    Ptr& operator=(Ptr&& other) noexcept {
        if (this != &other) {
            T* old = std::exchange(object_, std::exchange(other.object_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    Ptr& operator=(T* object) {
        if (object) object->retain();  // before releasing, in case both are the same object
        T* old = std::exchange(object_, object);
        if (old) old->release();
        return *this;
    }

    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// A handle that does not keep its object alive, and reads as null once the object is gone.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : control_(object ? object->weakControl() : nullptr) {
        if (control_) control_->retain();
    }
    WeakPtr(const WeakPtr& other) : control_(other.control_) {
        if (control_) control_->retain();
    }
    WeakPtr(WeakPtr&& other) noexcept : control_(std::exchange(other.control_, nullptr)) {}
    ~WeakPtr() {
        if (control_) control_->release();
    }
    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(control_, other.control_);
        return *this;
    }

    T* get() const { return control_ ? static_cast<T*>(control_->object()) : nullptr; }
    Ptr<T> lock() const { return Ptr<T>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    WeakControl* control_ = nullptr;
};

// Builds an object whose init returns bool, the way every create() in the game does:
// on success the object goes to the autorelease pool, on failure it is released and null comes back.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

}  // namespace engine

// Declares `static Type* create()` for a class whose init() takes nothing: allocate, init, hand to the pool,
// or release and give null when init fails.
#define ENGINE_CREATE_FUNC(Type)   \
    static Type* create() {        \
        auto* object = new Type(); \
        if (object->init()) {      \
            object->autorelease(); \
            return object;         \
        }                          \
        object->release();         \
        return nullptr;            \
    }
