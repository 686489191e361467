/*
 * Makes autoreleased pages, which the caller must hold to keep, and passes their filters and wraps
 * to a texture once there is one.
 */
#include "engine/animation/AtlasPage.h"

namespace engine {

AtlasPage* AtlasPage::create(const std::string& name) {
    auto* page = new AtlasPage();
    page->name = name;
    page->autorelease();
    return page;
}

void AtlasPage::applyTextureParameters() {
    if (texture) texture->setTexParameters({minFilter, magFilter, uWrap, vWrap});
}

}  // namespace engine
