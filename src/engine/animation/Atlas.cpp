/*
 * Turns an atlas file into pages, regions and loaded textures, or into null when a step fails.
 * load() has read() fill the pages and regions from the text, then loadTextures() fetches each
 * page's picture through the Director's texture cache, after decodePages() has decoded several
 * pictures in parallel. pages_ and pageFiles_ run side by side, so one index means the same page
 * in both. A bad value is replaced by a fallback while reading, and the reader's state at the end
 * decides whether the atlas is kept.
 */
#include "engine/animation/Atlas.h"

#include <future>
#include <unordered_set>

#include "engine/animation/AnimationReading.h"
#include "engine/core/FileUtils.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PictureSize.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr std::size_t kMaxPages = 64;
constexpr std::size_t kMaxRegions = 10000;
constexpr int kMaxPixels = 8192;
constexpr const char* kWhat = "atlas";

struct PixelPair {
    int a = 0, b = 0;
};

// An absent value gives the fallback without complaint, so a required field must come in through
// need().
PixelPair readPixels(JsonValue value, PixelPair fallback, int least) {
    if (!value.exists()) return fallback;
    if (value.list(2) != 2 && value.good()) value.fail("must be two whole numbers");
    return {value[std::size_t{0}].integer(fallback.a, least, kMaxPixels),
            value[std::size_t{1}].integer(fallback.b, least, kMaxPixels)};
}

// The name is stored at once, the rest only when the whole entry has read well. The page must have
// its width and height by now, since the region is checked against them and its texture
// coordinates are divided by them.
void readRegion(JsonValue entry, const AtlasPage& page, AtlasRegion& region) {
    region.name = entry.need("name").text();
    PixelPair xy = readPixels(entry.need("xy"), {}, 0);
    PixelPair size = readPixels(entry.need("size"), {1, 1}, 1);
    // Without orig and offset the picture counts as untrimmed: its original size is its size and
    // nothing is cut from the left or top.
    PixelPair orig = readPixels(entry["orig"], size, 1);
    PixelPair offset = readPixels(entry["offset"], {}, 0);
    region.rotate = entry["rotate"].boolean(false);
    if (!entry.good()) return;

    region.x = xy.a, region.y = xy.b;
    region.width = size.a, region.height = size.b;
    region.originalWidth = orig.a, region.originalHeight = orig.b;
    region.offsetX = offset.a, region.offsetY = offset.b;
    // A rotated region takes its height across the page and its width down it. With size 30 x 10
    // at (100, 50) it covers 10 x 30 pixels and ends at (110, 80); on a 200 x 100 page that gives
    // u 0.5, v 0.5, u2 0.55 and v2 0.8.
    int storedWide = region.rotate ? size.b : size.a;
    int storedHigh = region.rotate ? size.a : size.b;
    if (xy.a + storedWide > page.width || xy.b + storedHigh > page.height) {
        return entry.fail("reaches past the edge of its page");
    }
    // The trimmed picture must fit in the original: an offset of 5 and a width of 30 need an
    // original width of at least 35.
    if (offset.a + size.a > orig.a || offset.b + size.b > orig.b) {
        return entry.fail("its offset and size reach past its original size");
    }
    auto pageWide = static_cast<float>(page.width), pageHigh = static_cast<float>(page.height);
    region.u = static_cast<float>(xy.a) / pageWide;
    region.v = static_cast<float>(xy.b) / pageHigh;
    region.u2 = static_cast<float>(xy.a + storedWide) / pageWide;
    region.v2 = static_cast<float>(xy.b + storedHigh) / pageHigh;
}

// An unknown name still returns a usable filter, but the failure it records makes read() refuse
// the atlas.
unsigned readFilter(JsonValue value) {
    std::string name = value.text("linear");
    if (name == "nearest") return Texture2D::kNearest;
    if (name != "linear") value.fail("must be linear or nearest");
    return Texture2D::kLinear;
}

unsigned readWrap(JsonValue value) {
    std::string name = value.text("clamp");
    if (name == "repeat") return Texture2D::kRepeat;
    if (name != "clamp") value.fail("must be clamp or repeat");
    return Texture2D::kClampToEdge;
}
}  // namespace

std::unique_ptr<Atlas> Atlas::load(const std::string& path) {
    std::optional<std::string> text = animation_reading::readFile(path, kWhat);
    if (!text) return nullptr;
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->path_ = path;
    std::string problem;
    if (!atlas->read(*text, problem)) {
        animation_reading::reportBadFile(kWhat, path, problem);
        return nullptr;
    }
    if (!atlas->loadTextures()) return nullptr;
    return atlas;
}

// Needs path_ set beforehand, because page files are looked up in the atlas file's folder. Both
// loops stop at the first problem.
bool Atlas::read(const std::string& text, std::string& problem) {
    JsonReader reader(text);
    JsonValue root = reader.root();
    if (root.need("format").text() != "atlas" && reader.ok()) root["format"].fail("must be \"atlas\"");
    root.need("version").integer(1, 1, 1);
    JsonValue pages = root.need("pages");
    std::size_t pageCount = pages.list(kMaxPages);
    std::unordered_set<std::string> names;
    for (std::size_t p = 0; p < pageCount && reader.ok(); ++p) {
        JsonValue entry = pages[p];
        Ptr<AtlasPage> page = AtlasPage::create(entry.need("file").text());
        PixelPair size = readPixels(entry.need("size"), {1, 1}, 1);
        page->width = size.a, page->height = size.b;
        page->minFilter = page->magFilter = readFilter(entry["filter"]);
        page->uWrap = page->vWrap = readWrap(entry["wrap"]);
        JsonValue regions = entry.need("regions");
        std::size_t regionCount = regions.list(kMaxRegions);
        for (std::size_t r = 0; r < regionCount && reader.ok(); ++r) {
            auto region = std::make_unique<AtlasRegion>();
            region->page = page;
            readRegion(regions[r], *page, *region);
            // Names must be unique across all pages, not just within one, because findRegion()
            // searches by name alone.
            if (!names.insert(region->name).second) regions[r].fail("a second region named " + region->name);
            regions_.push_back(std::move(region));
        }
        pageFiles_.push_back(animation_reading::folderOf(path_) + page->name);
        pages_.push_back(page);
    }
    problem = reader.problem();
    return reader.ok();
}

void Atlas::decodePages(TextureCache& cache) const {
    // The pages not in the cache yet are read here and decoded side by side: decoding touches only its own bytes
    // and picture, while reading, the cache and GL stay on this thread. So does the memory of the pixels, made
    // ready here at the size the atlas gives its page: a picture a worker allocated would be given back to that
    // worker's own heap, which keeps it when the picture goes.
    struct Decoding {
        std::string key;
        std::vector<uint8_t> bytes;
        const AtlasPage* page;
        std::vector<uint8_t> room;
        // Declared last, so destroyed first: the future from std::async waits for a running decode
        // before the bytes and room it works on go away.
        std::future<Ptr<Image>> image;
    };
    std::vector<Decoding> decodings;
    FileUtils* files = FileUtils::getInstance();
    for (std::size_t i = 0; i < pageFiles_.size(); ++i) {
        // The cache is asked under the name as given and then under the full path, so a picture
        // held under either is not read again. A file that cannot be found is left for
        // loadTextures() to report.
        if (cache.getTextureForKey(pageFiles_[i])) continue;
        std::string full = files->fullPathForFilename(pageFiles_[i]);
        if (full.empty() || cache.getTextureForKey(full)) continue;
        decodings.push_back({full, files->getDataFromFile(full), pages_[i].get(), {}, {}});
    }
    if (decodings.size() < 2) return;
    // Each on a thread of its own, or here one after another when no thread can be had.
    for (Decoding& decoding : decodings) {
        int wide = decoding.page->width, high = decoding.page->height;
        // Four bytes a pixel, so a 1024 x 512 page reserves 2,097,152 bytes.
        if (isDecodableSize(wide, high)) decoding.room.reserve(std::size_t{4} * wide * high);
        // Each task keeps a reference to its element, so decodings must not grow once this loop
        // has begun. A deferred decode runs inside get() in the next loop.
        decoding.image = std::async(std::launch::async | std::launch::deferred,
                                    [&decoding] { return Image::decode(decoding.bytes, std::move(decoding.room)); });
    }
    for (Decoding& decoding : decodings) {
        // A page that does not decode is left to the cache, which says so and remembers the miss.
        if (Ptr<Image> image = decoding.image.get()) cache.addImage(image.get(), decoding.key);
    }
}

// Every page is asked for again here, whatever decodePages() managed, and the first one without a
// texture ends the load.
bool Atlas::loadTextures() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    decodePages(*cache);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        AtlasPage& page = *pages_[i];
        page.texture = cache->addImage(pageFiles_[i]);
        if (!page.texture) {
            ENGINE_WARN("atlas %s: its page picture %s is missing", path_.c_str(), page.name.c_str());
            return false;
        }
        page.applyTextureParameters();
    }
    return true;
}

// A linear search that gives null for an unknown name. The atlas keeps ownership of the region.
AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const auto& region : regions_) {
        if (region->name == name) return region.get();
    }
    return nullptr;
}

}  // namespace engine
