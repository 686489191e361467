#include "widgets/sprites/ScrollViewEx.h"

#include "engine/input/Touch.h"

namespace widgets {

// Only a move whose both ends lie on the view counts. The release speed is the base's, measured from where
// the content went.
void ScrollViewEx::handleMoveLogic(engine::Touch* touch) {
    engine::Rect view{{0, 0}, getContentSize()};
    engine::Vec2 now = convertToNodeSpace(touch->getLocation());
    engine::Vec2 before = convertToNodeSpace(touch->getPreviousLocation());
    if (!view.containsPoint(now) || !view.containsPoint(before)) return;
    float share = getOutOfBoundary().x != 0 ? kPastBoundShare : kDragShare;
    scrollChildren((now - before) * share);
}

}  // namespace widgets
