#pragma once

#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "state/SingleTon.h"

namespace engine {
class Texture2D;
}

namespace scenes {

// One recolouring: hue in degrees, saturation and brightness in percent, as the recolouring helper takes them.
struct hsvData {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;
};

// The yarn colours of the jacket (and the hair highlights, which nothing picks yet): one picture drawn once in
// its own colour becomes any of them.
class HairColorManager : public state::SingleTon<HairColorManager> {
public:
    // A new texture of the picture in colour `index` (0 to 7), held by the caller and nobody else. Null, with
    // the reason logged, for an index outside the table or a picture that cannot be read or recoloured.
    engine::Ptr<engine::Texture2D> getImageTexure(const std::string& file, int index) const;
    // The same with highlight `index`, counted from 1 (1 to 5).
    engine::Ptr<engine::Texture2D> getTexureForHighlight(const std::string& file, int index) const;

    std::size_t colourCount() const { return colours.size(); }

private:
    friend class state::SingleTon<HairColorManager>;
    HairColorManager() = default;

    engine::Ptr<engine::Texture2D> recoloured(const std::string& file, const std::vector<hsvData>& table,
                                              long entry) const;

    std::vector<hsvData> colours = {{0, 0, 100},      {0, 100, 0},   {71, 7, 18},    {31, 100, 21},
                                    {-116, -48, -16}, {173, 46, 56}, {-17, 100, 39}, {-96, 31, 61}};
    std::vector<hsvData> highlights = {{-28, 0, 0}, {-103, -34, 0}, {43, -23, 0}, {165, 15, 0}, {-66, 55, 0}};
};

}  // namespace scenes
