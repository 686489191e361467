/*
 * Recolours a copy of an RGBA picture pixel by pixel in integer arithmetic. For each pixel that is
 * not black, hue is turned first, then saturation is spread around the lightness, and brightness
 * comes last because it alone needs alpha. Lightness and saturation are measured before the hue
 * turn and stay valid after it, since the turn keeps the largest and smallest channel.
 */
#include "framework/helpers/ImageColorSpace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"

namespace framework {

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

int clampChannel(int value) {
    return std::clamp(value, 0, 255);
}

// Truncates toward zero, so 50 percent gives 127 and -50 gives -127.
int percentToSteps(int percent) {
    return percent * 255 / 100;
}

// Degrees from -60 to 300, negative when red leads and blue exceeds green. delta must not be 0.
int hueOf(const Rgb& c, int max, int delta) {
    if (c.r == max) return 60 * (c.g - c.b) / delta;
    if (c.g == max) return 60 * (c.b - c.r) / delta + 120;
    return 60 * (c.r - c.g) / delta + 240;
}

// Keeps max and min and works out the middle channel anew for the shifted hue.
Rgb rotateHue(const Rgb& c, int shift, int max, int min, int lightness, int saturation) {
    // Turning (200, 100, 50) by 120 takes hue 20 to 140, which is sector 2; with lightness 125 and
    // saturation 153 mid comes to 100, giving (50, 200, 100).
    int h = hueOf(c, max, max - min) + shift;
    // A shift of -360 on a hue just below zero needs two turns to come back into range.
    while (h < 0) h += 360;
    // Exactly 360 may stay: it makes sector 6 with f of 0, which the default case treats like
    // sector 0.
    if (h > 360) h -= 360;
    int sector = h / 60;
    int f = h - 60 * sector;
    // The middle channel rises through even sectors and falls through odd ones, so odd ones are
    // mirrored.
    if (sector % 2 != 0) f = 60 - f;
    f = (f * 255 + 30) / 60;
    // Low saturation pulls the channel toward 128; the next steps then push it toward white or
    // black as the lightness asks.
    int mid = f - ((f - 128) * (255 - saturation)) / 255;
    int t = lightness - 128;
    if (t > 0) mid += ((255 - mid) * t + 64) / 128;
    if (t < 0) mid += (mid * t) / 128;
    mid = clampChannel(mid);
    switch (sector) {
        case 1:
            return {mid, max, min};
        case 2:
            return {min, max, mid};
        case 3:
            return {min, mid, max};
        case 4:
            return {mid, min, max};
        case 5:
            return {max, min, mid};
        default:
            return {max, mid, min};
    }
}

Rgb saturate(const Rgb& c, int step, int lightness, int saturation) {
    if (step > 0) {
        // Turns the step into a gain that grows steeply: step 127 at saturation 100 gives 65025 /
        // 128 - 255 = 253, nearly doubling each channel's distance from the lightness. Once step
        // and saturation pass 254 together, the saturation itself limits the gain.
        int d = step + saturation > 254 ? saturation : 255 - step;
        step = 65025 / d - 255;
    }
    auto spread = [&](int x) { return clampChannel(x + ((x - lightness) * step) / 255); };
    return {spread(c.r), spread(c.g), spread(c.b)};
}

Rgb hueAndSaturation(const Rgb& c, int hue, int step) {
    int max = std::max({c.r, c.g, c.b});
    int min = std::min({c.r, c.g, c.b});
    int delta = max - min;
    // Grey has no hue to turn and no spread to change. Returning here also keeps both divisors
    // below from being 0.
    if (delta == 0) return c;
    int sum = max + min;
    int lightness = sum / 2;
    // At least 1, because saturate may divide by it.
    int saturation = std::max(1, lightness <= 127 ? delta * 255 / sum : delta * 255 / (510 - sum));
    Rgb out = hue != 0 ? rotateHue(c, hue, max, min, lightness, saturation) : c;
    return step != 0 ? saturate(out, step, lightness, saturation) : out;
}

// Only lightening is scaled by alpha, which keeps premultiplied pixels premultiplied.
Rgb lighten(const Rgb& c, int alpha, int step) {
    auto shift = [&](int x) {
        if (step > 0) return clampChannel(((step * (255 - x)) / 255 + x) * alpha / 255);
        if (step < 0) return clampChannel((step * x) / 255 + x);
        return x;
    };
    return {shift(c.r), shift(c.g), shift(c.b)};
}

// Four bytes for each pixel, which is what lets the loop below read i + 3 without a further check.
bool hasAllPixels(const engine::Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    auto expected = static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight()) * 4;
    return image->getDataLen() == expected;
}

}  // namespace

engine::Image* ImageColorSpace::imageWithHSB(engine::Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) return image;
    int step = percentToSteps(saturation);
    int light = percentToSteps(brightness);
    if (!hasAllPixels(image)) {
        engine::logf(engine::LogLevel::Error, "Create PixelData error!");
        return nullptr;
    }
    engine::logf(engine::LogLevel::Debug, "lLen %ld", static_cast<long>(image->getDataLen()));
    std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        Rgb c{pixels[i], pixels[i + 1], pixels[i + 2]};
        // Black is left as it is even when brightening, so fully transparent black stays black.
        if (c.r == 0 && c.g == 0 && c.b == 0) continue;
        c = lighten(hueAndSaturation(c, hue, step), pixels[i + 3], light);
        pixels[i] = static_cast<uint8_t>(c.r);
        pixels[i + 1] = static_cast<uint8_t>(c.g);
        pixels[i + 2] = static_cast<uint8_t>(c.b);
    }
    engine::Image* result = engine::Image::create();
    if (!result ||
        !result->initWithRawData(pixels.data(), pixels.size(), image->getWidth(), image->getHeight(), 8, false)) {
        return nullptr;
    }
    return result;
}

}  // namespace framework
