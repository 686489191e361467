#pragma once

namespace engine {
class Image;
}

namespace framework {

// Recolours a picture the way a paint program's hue/saturation dialog does, in integer steps on 8-bit channels.
// The hair colours are made this way from one picture.
class ImageColorSpace {
public:
    // hue in degrees, saturation and brightness in percent (-100 to 100). All three 0 gives `image` itself;
    // a picture that is not 8-bit RGBA with all its pixels gives null. The result is autoreleased.
    static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation, int brightness);
};

}  // namespace framework
