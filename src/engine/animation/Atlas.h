#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/core/Ptr.h"

namespace engine {

class TextureCache;

// The pictures of a skeleton: pages, each a texture, and the regions cut from them. Each skeleton node loads
// an atlas of its own, so that the game may rewrite the regions of one model without touching another.
class Atlas {
public:
    // Null, with the reason logged, when the file is missing or damaged or a page picture is missing.
    static std::unique_ptr<Atlas> load(const std::string& path);

    AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<Ptr<AtlasPage>>& getPages() const { return pages_; }
    const std::vector<std::unique_ptr<AtlasRegion>>& getRegions() const { return regions_; }
    const std::string& getPath() const { return path_; }

private:
    bool read(const std::string& text, std::string& problem);
    bool loadTextures();
    void decodePages(TextureCache& cache) const;

    std::string path_;
    std::vector<Ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<AtlasRegion>> regions_;
    std::vector<std::string> pageFiles_;
};

}  // namespace engine
