#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "scribble/Adopt.h"
#include "scribble/PixelGrid.h"

namespace engine {
class Sprite;
}

namespace scribble {

// A line drawing as an editable pixel buffer, shown by a sprite, whose areas bounded by opaque black lines can
// be filled. Pixel rows count from the top; points outside the picture read as transparent and take no paint.
class BoundaryFillNode : public engine::Node {
public:
    static constexpr const auto& direction_8 = PixelGrid::direction_8;

    static BoundaryFillNode* create(const std::string& path);
    // False for a picture that does not load.
    virtual bool init(const std::string& path);

    engine::Size getSize() const;
    engine::Sprite* getLineArt() const { return lineArt_.get(); }
    void setBoundaryTolerance(int tolerance) { pixels_.setBoundaryTolerance(tolerance); }

    engine::Color4B getPixelColor(int x, int y) const { return pixels_.get(x, y); }
    void setPixelColor(int x, int y, engine::Color4B colour) { pixels_.set(x, y, colour); }
    bool checkBounds(int x, int y) const { return pixels_.contains(x, y); }
    // True when `colour` is not a boundary pixel.
    bool checkBounds(engine::Color4B colour, engine::Color4B boundary) const {
        return pixels_.isOffBoundary(colour, boundary);
    }
    bool checkBounds(int x, int y, engine::Color4B boundary) const {
        return checkBounds(getPixelColor(x, y), boundary);
    }
    bool IsPixelValid(int x, int y, engine::Color4B fill, engine::Color4B boundary) const {
        return pixels_.isPixelValid(x, y, fill, boundary);
    }

    // Fills the area under a world point, bounded by opaque black; the sprite shows it after updateImage().
    void fill(engine::Color4B colour, engine::Vec2 worldPoint);
    void ScanLineSeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary) {
        pixels_.scanLineSeedFill(x, y, fill, boundary);
    }
    void boundarySeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary) {
        pixels_.boundarySeedFill(x, y, fill, boundary);
    }
    // The sprite's texture takes the whole buffer.
    void updateImage();

protected:
    BoundaryFillNode();
    ~BoundaryFillNode() override;

    PixelGrid& pixels() { return pixels_; }
    const PixelGrid& pixels() const { return pixels_; }

private:
    using Node::init;

    engine::Ptr<engine::Sprite> lineArt_;
    PixelGrid pixels_;
};

}  // namespace scribble
