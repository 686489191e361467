#pragma once

#include <string>

#include "engine/animation/AtlasPage.h"
#include "engine/core/Ptr.h"

namespace engine {

// A picture in an atlas page. Attachments share their region by pointer, so that rewriting a region in place
// changes what every attachment on it shows. Texture coordinates run from the page's top-left corner: upright,
// the picture's top-left is (u, v) and its bottom-right (u2, v2); a rotated region is stored turned a quarter
// clockwise. Offsets are the pixels trimmed off the left and top of the original picture.
struct AtlasRegion {
    std::string name;
    Ptr<AtlasPage> page;
    int x = 0, y = 0;           // top-left pixel in the page
    int width = 0, height = 0;  // pixels as drawn upright
    float u = 0, v = 0, u2 = 1, v2 = 1;
    int offsetX = 0, offsetY = 0;
    int originalWidth = 0, originalHeight = 0;
    bool rotate = false;
};

}  // namespace engine
