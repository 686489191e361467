#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace tools {

// Every behaviour a tool table can name, by its class name. Filled while the library loads, before any scene
// exists, and only read afterwards. It knows nothing of effects and logics: callers say what they expect.
class RuntimeFactory {
public:
    // Builds, initialises and autoreleases an object; null when its init failed. The object is handed over as
    // its engine::Ref.
    using Creator = void* (*)();

    static RuntimeFactory* getInstance();

    // The first registration of a name wins; a later one is dropped without a word.
    void registRuntime(const std::string& name, Creator create);
    // A fresh object of that name (autoreleased), or null, quietly, when the name is unknown or init failed.
    void* getRuntimeByName(const std::string& name) const;

    // The same, as the kind the caller expects: null when the name is unknown or names another kind.
    template <typename T>
    T* create(const std::string& name) const {
        return dynamic_cast<T*>(static_cast<engine::Ref*>(getRuntimeByName(name)));
    }

    bool has(const std::string& name) const { return creators_.count(name) != 0; }

private:
    RuntimeFactory();
    std::unordered_map<std::string, Creator> creators_;
};

}  // namespace tools
