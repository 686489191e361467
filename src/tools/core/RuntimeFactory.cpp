#include "tools/core/RuntimeFactory.h"

namespace tools {

RuntimeFactory::RuntimeFactory() {
    creators_.max_load_factor(1.0f);
}

RuntimeFactory* RuntimeFactory::getInstance() {
    // Registrations run from static initialisers in any order, and effects may be created while statics are
    // being destroyed: the registry is made on first use and never freed.
    static auto* instance = new RuntimeFactory();
    return instance;
}

void RuntimeFactory::registRuntime(const std::string& name, Creator create) {
    creators_.emplace(name, create);
}

void* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    auto found = creators_.find(name);
    if (found == creators_.end() || !found->second) return nullptr;
    return found->second();
}

}  // namespace tools
