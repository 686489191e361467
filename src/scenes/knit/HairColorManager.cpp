/*
 * Makes recoloured textures from picture files. Both public methods pick a table and an entry, and
 * recoloured checks the entry, loads the file, shifts its hue, saturation and brightness and turns
 * the result into a texture.
 */
#include "scenes/knit/HairColorManager.h"

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture2D.h"
#include "framework/helpers/ImageColorSpace.h"

namespace scenes {

engine::Ptr<engine::Texture2D> HairColorManager::getImageTexure(const std::string& file, int index) const {
    return recoloured(file, colours, index);
}

engine::Ptr<engine::Texture2D> HairColorManager::getTexureForHighlight(const std::string& file, int index) const {
    // Highlights are numbered from 1 and colours from 0: index 1 reads highlights[0], while index
    // 0 becomes -1, which recoloured logs and answers with null.
    return recoloured(file, highlights, static_cast<long>(index) - 1);
}

engine::Ptr<engine::Texture2D> HairColorManager::recoloured(const std::string& file, const std::vector<hsvData>& table,
                                                            long entry) const {
    if (entry < 0 || entry >= static_cast<long>(table.size())) {
        ENGINE_ERROR("no colour %ld for %s", entry, file.c_str());
        return nullptr;
    }
    engine::Ptr<engine::Image> image = engine::Image::load(file);
    if (!image) return nullptr;
    const hsvData& shift = table[static_cast<std::size_t>(entry)];
    engine::Ptr<engine::Image> tinted(
        framework::ImageColorSpace::imageWithHSB(image.get(), shift.hue, shift.saturation, shift.brightness));
    if (!tinted) return nullptr;
    return engine::Texture2D::createHeld(tinted.get());
}

}  // namespace scenes
