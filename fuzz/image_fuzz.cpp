// The pictures of the pack, PNG and JPEG, decoded from memory as the texture cache does.

#include "engine/graphics/Image.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startFiles();
    engine::Ptr<engine::Image> image = engine::Image::create();
    if (image->initWithImageData(data, size)) {
        image->getPixel(0, 0);
        image->getPixel(image->getWidth() - 1, image->getHeight() - 1);
    }
    image = nullptr;
    fuzz::endInput();
    return 0;
}
