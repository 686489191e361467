/*
 * Enters a class's creator in the runtime registry while the object is being constructed.
 */
#include "tools/core/CreateDynamic.h"

namespace tools {

CreateDynamic::CreateDynamic(const std::string& name, RuntimeFactory::Creator create) {
    RuntimeFactory::getInstance()->registRuntime(name, create);
}

}  // namespace tools
