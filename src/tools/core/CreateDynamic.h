#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "tools/core/RuntimeFactory.h"

namespace tools {

// A class's entry in the registry. Each registered class keeps one, made while the library loads, and points at it
// from a static member named after the class with "gd" at the end.
class CreateDynamic {
public:
    CreateDynamic(const std::string& name, RuntimeFactory::Creator create);
};

// What the registry stores for a class: its createRuntime, handing the object over as its engine::Ref so that
// callers can ask for the kind they expect.
template <typename T>
void* createRuntimeAsRef() {
    return static_cast<engine::Ref*>(T::createRuntime());
}

}  // namespace tools

// In the body of a class a tool table may name: its createRuntime and its registration member. Leaves the class
// in public access.
#define TOOLS_RUNTIME(Type)        \
public:                            \
    static Type* createRuntime() { \
        auto* object = new Type(); \
        if (object->init()) {      \
            object->autorelease(); \
            return object;         \
        }                          \
        object->release();         \
        return nullptr;            \
    }                              \
    static tools::CreateDynamic* Type##gd;

// In the class's source file, inside its namespace: enters the class under its own name while the library loads.
// The registration lives as long as the program; it has nothing to free.
#define TOOLS_REGISTER(Type)                                                                 \
    static tools::CreateDynamic Type##Registration(#Type, &tools::createRuntimeAsRef<Type>); \
    tools::CreateDynamic* Type::Type##gd = &Type##Registration;
