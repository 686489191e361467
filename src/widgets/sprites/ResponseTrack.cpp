/*
 * Computes where a node's response point lies and turns successive moves into enter, inside,
 * responded and leave reports. The caller supplies the area lookup; only the entry state and a
 * counter are kept between moves.
 */
#include "widgets/sprites/ResponseTrack.h"

#include "engine/scene/Node.h"

namespace widgets {

std::optional<engine::Vec2> ResponseTrack::parentOrigin(const engine::Node& node) {
    engine::Node* parent = node.getParent();
    if (!parent) return std::nullopt;
    return parent->getNodeToWorldTransform().apply(engine::Rect{{0, 0}, parent->getContentSize()}).origin;
}

engine::Vec2 ResponseTrack::judgePosition(const engine::Node& node, engine::Vec2 responsePoint,
                                          engine::Vec2 parentOrigin) {
    const engine::Size& size = node.getContentSize();
    // The position marks the anchor, so only the difference counts: width 200, anchor 0.5 and
    // response point 0.75 shift x by 50.
    engine::Vec2 offset = responsePoint - node.getAnchorPoint();
    return node.getPosition() + engine::Vec2{size.width * offset.x, size.height * offset.y} + parentOrigin;
}

void ResponseTrack::move(const std::function<int()>& areaUnder, int respondEvery,
                         const std::function<void(int, Step)>& report) {
    int area = areaUnder();
    if (area == ResponseRects::kNone) {
        if (!inside_) return;
        inside_ = false;
        report(entered_, Step::LEAVE);
        return;
    }
    // Passing straight from one area to another sends no second ENTER, and the later LEAVE names
    // the first area.
    if (!inside_) {
        entered_ = area;
        inside_ = true;
        report(area, Step::ENTER);
    }
    area = areaUnder();
    if (area == ResponseRects::kNone) return;
    report(area, Step::MOVE_INSIDE);
    // With respondEvery 2, counted runs 0, 1, 2, and the third move responds.
    int counted = moveCounter_++;
    if (counted < respondEvery) return;
    moveCounter_ = 0;
    report(area, Step::RESPONDED);
}

}  // namespace widgets
