#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// One picture of an atlas, the texture its regions are cut from. The game makes pages of its own (a canvas, a
// picture it puts on a slot) and hands them to regions; a page lives while a region or the atlas holds it.
class AtlasPage : public Ref {
public:
    static AtlasPage* create(const std::string& name);

    std::string name;
    Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888;
    unsigned minFilter = Texture2D::kLinear;
    unsigned magFilter = Texture2D::kLinear;
    unsigned uWrap = Texture2D::kClampToEdge;
    unsigned vWrap = Texture2D::kClampToEdge;
    Ptr<Texture2D> texture;  // what the regions of this page draw with
    int width = 0, height = 0;

    // Gives the texture this page's filters and wraps.
    void applyTextureParameters();

protected:
    AtlasPage() = default;
};

}  // namespace engine
