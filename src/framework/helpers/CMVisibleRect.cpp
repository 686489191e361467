#include "framework/helpers/CMVisibleRect.h"

#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace framework {

Size CMVisibleRect::designSize_;
Size CMVisibleRect::realDesignSize_;
Size CMVisibleRect::frameSize_;
Vec2 CMVisibleRect::edgeOffset_;
Vec2 CMVisibleRect::designOffset_;
float CMVisibleRect::realDesignScale_ = 1.0f;

namespace {
Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}
}  // namespace

void CMVisibleRect::setupVisibleRect(float width, float height) {
    designSize_ = Size(width, height);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    frameSize_ = view ? view->getFrameSize() : Size();
    // Without a frame there is nothing to fit into: design points stay scene points.
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || width <= 0 || height <= 0) {
        realDesignSize_ = designSize_;
        designOffset_ = Vec2();
        realDesignScale_ = 1.0f;
        return;
    }
    float scaleX = frameSize_.width / width;
    float scaleY = frameSize_.height / height;
    float scale = scaleX > scaleY ? scaleY : scaleX;
    realDesignScale_ = 1.0f / scale;
    realDesignSize_ = Size(frameSize_.width / scale, frameSize_.height / scale);
    designOffset_ = Vec2((realDesignSize_.width - width) * 0.5f, (realDesignSize_.height - height) * 0.5f);
    view->setDesignResolutionSize(realDesignSize_.width, realDesignSize_.height, engine::ResolutionPolicy::NO_BORDER);
}

Vec2 CMVisibleRect::getDesignCenter() {
    return Vec2(designSize_.width * 0.5f, designSize_.height * 0.5f);
}

Vec2 CMVisibleRect::getCenterOfScene() {
    Size visible = visibleSize();
    return Vec2(visible.width * 0.5f, visible.height * 0.5f);
}

void CMVisibleRect::setPosition(Node* node, float x, float y, int bx, int by) {
    if (!node) return;
    Size visible = visibleSize();
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    if (bx & Design) {
        x += designOffset_.x;
    } else if (bx & Left) {
        x += size.width * anchor.x;
    } else if (bx & Right) {
        x = visible.width - x - size.width * (1 - anchor.x);
    }
    if (by & Design) {
        y += designOffset_.y;
    } else if (by & Bottom) {
        y += size.height * anchor.y;
    } else if (by & Top) {
        y = visible.height - y - size.height * (1 - anchor.y);
    }
    node->setPosition(x, y);
}

void CMVisibleRect::setPosition(Node* node, const Vec2& point, int bx, int by) {
    setPosition(node, point.x, point.y, bx, by);
}

Vec2 CMVisibleRect::getPosition(float x, float y, int bx, int by) {
    Size visible = visibleSize();
    if (bx & Design) {
        x += designOffset_.x;
    } else if (bx & Right) {
        x = visible.width - x;
    }
    if (by & Design) {
        y += designOffset_.y;
    } else if (by & Top) {
        y = visible.height - y;
    }
    return Vec2(x, y);
}

void CMVisibleRect::getPosition(std::vector<Vec2>& points, int bx, int by) {
    for (auto& point : points) point = getPosition(point.x, point.y, bx, by);
}

// The point keeps its distance to the nearer edge: the offset is always added, and taken off again or added twice
// when the flags tie the point to an edge.
Vec2 CMVisibleRect::getPositionAdapted(const Vec2& point, int bx, int by) {
    Vec2 result(point.x + designOffset_.x, point.y + designOffset_.y);
    if (bx & Left) {
        result.x -= designOffset_.x;
    } else if (bx & Right) {
        result.x += designOffset_.x;
    }
    if (by & Top) {
        result.y += designOffset_.y;
    } else if (by & Bottom) {
        result.y -= designOffset_.y;
    }
    return result;
}

void CMVisibleRect::getPositionAdapted(std::vector<Vec2>& points, int bx, int by) {
    for (auto& point : points) point = getPositionAdapted(point, bx, by);
}

void CMVisibleRect::setPositionAdapted(Node* node, float x, float y, int bx, int by) {
    if (node) node->setPosition(getPositionAdapted(Vec2(x, y), bx, by));
}

void CMVisibleRect::setPositionAdapted(Node* node, const Vec2& point, int bx, int by) {
    setPositionAdapted(node, point.x, point.y, bx, by);
}

Rect CMVisibleRect::getRectAdapted(float x, float y, float width, float height, int bx, int by) {
    return Rect(getPositionAdapted(Vec2(x, y), bx, by), Size(width, height));
}

Rect CMVisibleRect::getRectAdapted(const Rect& rect, int bx, int by) {
    return getRectAdapted(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, bx, by);
}

void CMVisibleRect::getRectAdapted(std::vector<Rect>& rects, int bx, int by) {
    for (auto& rect : rects) rect = getRectAdapted(rect, bx, by);
}

Vec2 CMVisibleRect::getRealPositionForDesignPosition(const Vec2& point, bool top, bool bottom, bool left, bool right) {
    return getPositionAdapted(point, left ? Left : (right ? Right : 0), top ? Top : (bottom ? Bottom : 0));
}

std::vector<Vec2> CMVisibleRect::getRealPositionForDesignPosition(std::vector<Vec2>& points, bool top, bool bottom,
                                                                  bool left, bool right) {
    for (auto& point : points) point = getRealPositionForDesignPosition(point, top, bottom, left, right);
    return points;
}

void CMVisibleRect::setPositionST(Node* node, float x, float y, bool top, bool bottom, bool left, bool right) {
    if (node) node->setPosition(getRealPositionForDesignPosition(Vec2(x, y), top, bottom, left, right));
}

void CMVisibleRect::setPositionST(Node* node, const Vec2& point, bool top, bool bottom, bool left, bool right) {
    setPositionST(node, point.x, point.y, top, bottom, left, right);
}

Vec2 CMVisibleRect::getRealPoint(float x, float y, bool top, bool bottom, bool left, bool right) {
    Vec2 result(x + designOffset_.x, y + designOffset_.y);
    if (top) {
        result.y += edgeOffset_.y;
    } else if (bottom) {
        result.y -= edgeOffset_.y;
    }
    if (left) {
        result.x -= edgeOffset_.x;
    } else if (right) {
        result.x += edgeOffset_.x;
    }
    return result;
}

Rect CMVisibleRect::getRealRect(const Rect& rect, bool top, bool bottom, bool left, bool right) {
    return Rect(getRealPositionForDesignPosition(rect.origin, top, bottom, left, right), rect.size);
}

Rect CMVisibleRect::getRealRect(float x, float y, float width, float height, bool top, bool bottom, bool left,
                                bool right) {
    return getRealRect(Rect(x, y, width, height), top, bottom, left, right);
}

std::vector<Rect> CMVisibleRect::getRealRects(const std::vector<Rect>& rects, bool top, bool bottom, bool left,
                                              bool right) {
    std::vector<Rect> converted;
    converted.reserve(rects.size());
    for (const auto& rect : rects) converted.push_back(getRealRect(rect, top, bottom, left, right));
    return converted;
}

Rect CMVisibleRect::getMoveRect(Node* node) {
    if (!node) return Rect();
    Size visible = visibleSize();
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    return Rect(size.width * anchor.x, size.height * anchor.y, visible.width - size.width * (1 - anchor.x),
                visible.height - size.height * (1 - anchor.y));
}

}  // namespace framework
