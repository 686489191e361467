#pragma once

namespace state {

// One instance of T for the whole program, made on first use and gone at exit.
template <class T>
class SingleTon {
public:
    virtual ~SingleTon() = default;

    static T* getInstance() {
        static T instance;
        return &instance;
    }
};

}  // namespace state
