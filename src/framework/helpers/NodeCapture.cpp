/*
 * Draws nodes into render textures by moving the real nodes for the time of the drawing. centred
 * and drawShifted put them back afterwards, from remembered placements or by the opposite move,
 * while scaled leaves its sprite changed. Each canvas is filled between its begin and end calls,
 * and the nodes must be in place before that.
 */
#include "framework/helpers/NodeCapture.h"

#include <algorithm>

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"

namespace framework {

namespace {

struct Placement {
    float scaleX = 1;
    float scaleY = 1;
    bool ignoreAnchor = false;
    engine::Vec2 position;
    engine::Vec2 anchor;
};

std::vector<Placement> remember(const std::vector<engine::Node*>& nodes) {
    std::vector<Placement> kept;
    for (engine::Node* node : nodes) {
        kept.push_back({node->getScaleX(), node->getScaleY(), node->isIgnoreAnchorPointForPosition(),
                        node->getPosition(), node->getAnchorPoint()});
    }
    return kept;
}

// Pairs the two lists by index, so it needs the very list remember was given.
void restore(const std::vector<engine::Node*>& nodes, const std::vector<Placement>& kept) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setScale(kept[i].scaleX, kept[i].scaleY);
        nodes[i]->setIgnoreAnchorPointForPosition(kept[i].ignoreAnchor);
        nodes[i]->setPosition(kept[i].position);
        nodes[i]->setAnchorPoint(kept[i].anchor);
    }
}

engine::RenderTexture* makeCanvas(const engine::Size& size, NodeCapture::Canvas kind) {
    // Fractions of a pixel are dropped from the canvas size.
    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    if (kind == NodeCapture::Canvas::Plain) return engine::RenderTexture::create(width, height);
    return engine::RenderTexture::create(width, height, engine::Texture2D::PixelFormat::RGBA8888,
                                         engine::RenderTexture::kDepth24Stencil8);
}

void moveBy(const std::vector<engine::Node*>& nodes, const engine::Vec2& delta) {
    for (engine::Node* node : nodes) {
        if (node) node->setPosition(node->getPosition() + delta);
    }
}

}  // namespace

float NodeCapture::fillScale(const engine::Size& size) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // For a 480 by 480 canvas and a 960 by 640 screen the ratios are 0.5 and 0.75; 0.75 fills the
    // height and lets the sides run over.
    return std::max(size.width / visible.width, size.height / visible.height);
}

engine::RenderTexture* NodeCapture::centred(const std::vector<engine::Node*>& nodes, const engine::Size& size,
                                            float scale, Canvas kind) {
    std::vector<engine::Node*> present;
    // Null entries are dropped first, since remember and restore use every pointer they get.
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(present), [](engine::Node* node) { return node; });
    // All placements are read before the first change, so a node listed twice still gets its
    // original one back.
    std::vector<Placement> kept = remember(present);
    for (engine::Node* node : present) {
        // With the flag on, the position would place the node's corner and the picture would sit
        // off centre.
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(scale);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(size.width / 2, size.height / 2);
    }
    engine::RenderTexture* canvas = makeCanvas(size, kind);
    if (canvas) {
        if (kind == Canvas::ClearedDeep) {
            canvas->beginWithClear(0, 0, 0, 0);
        } else {
            // A plain canvas is begun without a clear, so the nodes are expected to cover it.
            canvas->begin();
        }
        for (engine::Node* node : present) canvas->drawNode(node);
        canvas->end();
    }
    // Runs with or without a canvas, so a failed capture does not leave the nodes moved.
    restore(present, kept);
    return canvas;
}

void NodeCapture::drawShifted(engine::RenderTexture* canvas, const std::vector<engine::Node*>& nodes,
                              const engine::Vec2& offset) {
    if (!canvas) return;
    // With an offset of (96, 0) a node at (480, 320) is drawn at (384, 320), which brings screen
    // point (96, 0) to the canvas's corner. The offset is in the units of each node's parent.
    moveBy(nodes, engine::Vec2() - offset);
    canvas->begin();
    for (engine::Node* node : nodes) {
        if (node) canvas->drawNode(node);
    }
    canvas->end();
    moveBy(nodes, offset);
}

engine::RenderTexture* NodeCapture::scaled(engine::Sprite* sprite, float scale) {
    if (!sprite) return nullptr;
    // Anchored by its corner at the origin, the scaled sprite covers the canvas exactly: 100 by 60
    // at scale 0.5 fills 50 by 30.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    sprite->setScale(scale);
    const engine::Size& size = sprite->getContentSize();
    auto* canvas =
        engine::RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    if (!canvas) return nullptr;
    canvas->begin();
    canvas->drawNode(sprite);
    canvas->end();
    canvas->getTexture()->setAntiAliasTexParameters();
    return canvas;
}

}  // namespace framework
