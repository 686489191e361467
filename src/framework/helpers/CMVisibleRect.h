#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace framework {

// How a position helper reads one coordinate; one set of flags for x, one for y. Each helper tests the flags in a
// fixed order of its own and applies only the first that is set.
enum BorderType : int {
    Design = 1,  // inside the design area: the design offset is added
    Left = 2,    // x from the visible area's left edge
    Right = 4,   // x from its right edge
    Top = 8,     // y from its top edge
    Bottom = 16  // y from its bottom edge
};

// Fits the 640 x 960 design area into any screen without stretching or cropping: the scene's design resolution is
// widened on one axis to the screen's shape, the design area sits centred in it, and screens place their nodes either
// inside that area or at a distance from an edge of what is visible.
class CMVisibleRect {
public:
    static void setupVisibleRect(float width, float height);

    static const engine::Size& getDesignSize() { return designSize_; }
    static const engine::Size& getRealDesignSize() { return realDesignSize_; }
    static const engine::Size& getFrameSize() { return frameSize_; }
    static float getRealDesignScale() { return realDesignScale_; }
    static engine::Vec2 getDesignOffset() { return designOffset_; }
    static engine::Vec2 getDesignCenter();
    static engine::Vec2 getCenterOfScene();

    static void setPosition(engine::Node* node, float x, float y, int bx = Design, int by = Design);
    static void setPosition(engine::Node* node, const engine::Vec2& point, int bx = Design, int by = Design);
    static engine::Vec2 getPosition(float x, float y, int bx = Design, int by = Design);
    static void getPosition(std::vector<engine::Vec2>& points, int bx = Design, int by = Design);

    static engine::Vec2 getPositionAdapted(const engine::Vec2& point, int bx = Design, int by = Design);
    static void getPositionAdapted(std::vector<engine::Vec2>& points, int bx = Design, int by = Design);
    static void setPositionAdapted(engine::Node* node, float x, float y, int bx = Design, int by = Design);
    static void setPositionAdapted(engine::Node* node, const engine::Vec2& point, int bx = Design, int by = Design);
    static engine::Rect getRectAdapted(float x, float y, float width, float height, int bx = Design, int by = Design);
    static engine::Rect getRectAdapted(const engine::Rect& rect, int bx = Design, int by = Design);
    static void getRectAdapted(std::vector<engine::Rect>& rects, int bx = Design, int by = Design);

    static engine::Vec2 getRealPositionForDesignPosition(const engine::Vec2& point, bool top = false,
                                                         bool bottom = false, bool left = false, bool right = false);
    static std::vector<engine::Vec2> getRealPositionForDesignPosition(std::vector<engine::Vec2>& points,
                                                                      bool top = false, bool bottom = false,
                                                                      bool left = false, bool right = false);
    static void setPositionST(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                              bool left = false, bool right = false);
    static void setPositionST(engine::Node* node, const engine::Vec2& point, bool top = false, bool bottom = false,
                              bool left = false, bool right = false);
    static engine::Vec2 getRealPoint(float x, float y, bool top = false, bool bottom = false, bool left = false,
                                     bool right = false);
    static engine::Rect getRealRect(const engine::Rect& rect, bool top = false, bool bottom = false, bool left = false,
                                    bool right = false);
    static engine::Rect getRealRect(float x, float y, float width, float height, bool top = false, bool bottom = false,
                                    bool left = false, bool right = false);
    static std::vector<engine::Rect> getRealRects(const std::vector<engine::Rect>& rects, bool top = false,
                                                  bool bottom = false, bool left = false, bool right = false);

    // The lowest and highest positions at which the node lies wholly on screen: the origin holds the lowest, the
    // size fields hold the highest.
    static engine::Rect getMoveRect(engine::Node* node);

private:
    static engine::Size designSize_;
    static engine::Size realDesignSize_;
    static engine::Size frameSize_;
    static engine::Vec2 edgeOffset_;
    static engine::Vec2 designOffset_;
    static float realDesignScale_;
};

}  // namespace framework
