/*
 * Takes nodes out of a list the caller owns, either a few per tick where the water reaches them or
 * all together in a fade. The row picks the hit test. A node's list entry goes as soon as its
 * action starts, while the node itself leaves the scene when that action ends. The point must hold
 * the finger's position before check runs.
 */
#include "tools/logics/Rinse.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace tools {

namespace {
constexpr int kPopsPerTick = 10;
constexpr float kHalfSquare = 50;
constexpr float kPoppedScale = 0.1f;

engine::Vec2 anchorInWorld(engine::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}
}  // namespace

// With A, B and C all in reach, i = 0 pops A, B slides to index 0 and i = 1 tests C, so B waits
// for the next call.
void Rinse::check(Nodes& results) const {
    int popped = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        engine::Node* node = results[i].get();
        if (!isCrossRect(node, point)) continue;
        node->runAction(
            engine::Sequence::create(engine::ScaleTo::create(row_.pop, kPoppedScale), engine::RemoveSelf::create()));
        results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
        if (++popped == kPopsPerTick) return;
    }
}

bool Rinse::isCrossRect(engine::Node* node, engine::Vec2 finger) const {
    return row_.linePoints > 0 ? onLine(node, finger, row_.linePoints) : inSquare(node, finger);
}

bool Rinse::onLine(engine::Node* node, engine::Vec2 finger, int points) {
    engine::Rect box{anchorInWorld(node), node->getContentSize()};
    for (int i = 0; i < points; ++i) {
        double t = static_cast<double>(i + 1) / points;
        // Since t ends at exactly 1, the last test is the finger itself. Finger (200, 300) with 20
        // points tests (10, 110) first and (200, 300) last.
        engine::Vec2 test{static_cast<float>(t * finger.x), static_cast<float>(t * finger.x + finger.y - finger.x)};
        if (box.containsPoint(test)) return true;
    }
    return false;
}

bool Rinse::inSquare(engine::Node* node, engine::Vec2 finger) {
    // Finger (200, 300) gives a square from (150, 250) to (250, 350). The node's anchor decides,
    // whatever its size.
    engine::Rect square{finger - engine::Vec2{kHalfSquare, kHalfSquare}, {2 * kHalfSquare, 2 * kHalfSquare}};
    return square.containsPoint(anchorInWorld(node));
}

void Rinse::adopt(Nodes& results, const Nodes& nodes) {
    for (const auto& node : nodes) {
        auto same = [&](const engine::Ptr<engine::Node>& held) { return held.get() == node.get(); };
        if (node && std::none_of(results.begin(), results.end(), same)) results.push_back(node);
    }
}

void Rinse::fadeAll(Nodes& results, float seconds) {
    for (const auto& node : results) {
        node->runAction(engine::Sequence::create(engine::FadeOut::create(seconds), engine::RemoveSelf::create()));
    }
    // Emptying now keeps a later check from popping a node that is already fading.
    results.clear();
}

}  // namespace tools
