#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/helpers/CMVisibleRect.h"
#include "platform/jni/JavaVmHost.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scribble/ScribbleSpineNode.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapter.h"

// The make-up table played by touch, as a child does it: close the narration, turn the tray's pages, take a tool
// out and rub it on the face, tap tools and grid cells, press Next. Points are design points; the helpers place
// them on whatever frame is played. Whoever plays sets `stage` and `scene` once the scene is there.
class MakeUpPlay {
public:
    static constexpr float kEntrance = 2.5f;  // the layout's entrance and the tray's slide to page 1
    static constexpr float kGuideCloses = 0.6f;
    // A design point on her forehead, where any tool may be rubbed.
    static constexpr engine::Vec2 kForehead{250, 560};

    // The shipped pack's grid icons come through the Java part, as on a device. In the background the VM is made
    // while the caller goes on, as the desktop program makes it while its window opens.
    static void startTheJavaPart(bool inBackground = false) {
        if (platform::JavaVmHost::isRunning()) return;
        static support::TempFolder javaData;  // the Java part outlives every test of the program
        platform::JavaVmSettings settings;
        settings.contentFolder = support::Player::builtPack();
        settings.dataFolder = javaData.path();
        using platform::JavaVmHost;
        ASSERT_EQ(inBackground ? JavaVmHost::startInBackground(settings) : JavaVmHost::start(settings), "");
    }

    // The narration card holds every touch until it is closed, or until it closes itself.
    void closeGuide() {
        ASSERT_NE(stage->find("guide_close"), nullptr);
        stage->tap("guide_close");
        stage->wait(kGuideCloses);
    }

    // A design point as the scene places it on this frame.
    static engine::Vec2 onScreen(engine::Vec2 design) { return design + framework::CMVisibleRect::getDesignOffset(); }

    tools::ToolPageControl* tray() const {
        return scene->isMakeupPhase() ? scene->getMakeupTray() : scene->getPrepTray();
    }

    tools::Tool* tool(int page, int index) const { return tray() ? tray()->getTool(page, index) : nullptr; }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Pages are turned the way a child does it, by swiping the tray where no tool stands.
    void turnTo(int page) {
        for (int guard = 0; guard < 10 && tray()->getCurPageIndex() != page; ++guard) {
            bool forward = tray()->getCurPageIndex() < page;
            float y = centreOf(tray()).y - 95;
            engine::Vec2 right = onScreen({600, 0}), left = onScreen({40, 0});
            stage->drag(forward ? engine::Vec2{right.x, y} : engine::Vec2{left.x, y},
                        forward ? engine::Vec2{left.x, y} : engine::Vec2{right.x, y}, 0.3f);
            stage->wait(0.5f);
        }
        ASSERT_EQ(tray()->getCurPageIndex(), page);
    }

    // Takes the tool out of the tray and rubs it over the face around the design point.
    void use(int page, int index, engine::Vec2 design = kForehead) {
        turnTo(page);
        tools::Tool* picked = tool(page, index);
        ASSERT_NE(picked, nullptr) << page << "," << index;
        engine::Vec2 at = onScreen(design);
        stage->drag(centreOf(picked->getNormalSprite()), at, 0.4f);
        stage->wait(0.6f);
    }

    // The design point to drag a tool to so that its working end comes to rest on the design point `tip`.
    static engine::Vec2 gripFor(tools::Tool* held, engine::Vec2 tip) {
        engine::Sprite* inHand = held->getUseSprite();
        const engine::Size& size = inHand->getContentSize();
        engine::Vec2 grip =
            inHand->convertToWorldSpace({held->getDragPoint().x * size.width, held->getDragPoint().y * size.height});
        return tip - (held->getReponsePos() - grip);
    }

    // The pixels of the slot's canvas as they stand, none while the slot has no canvas.
    static std::vector<uint8_t> canvasPixels(const std::string& slot) {
        scribble::ScribbleSpineNode* canvas = scribble::ScribbleSpineNode::getScribbleNodeIncache(slot);
        if (!canvas || !canvas->getCanvas()) return {};
        engine::Ptr<engine::Image> image = canvas->getCanvas()->newImage();
        return image ? std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen())
                     : std::vector<uint8_t>{};
    }

    // RGBA pixels of `now` that differ from `before`; all of them when the sizes differ.
    static int pixelsChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now) {
        int pixels = 0;
        for (std::size_t i = 0; i + 4 <= now.size(); i += 4) {
            pixels += before.size() != now.size() || !std::equal(&now[i], &now[i] + 4, &before[i]);
        }
        return pixels;
    }

    void tapTool(int page, int index) {
        turnTo(page);
        tools::Tool* picked = tool(page, index);
        ASSERT_NE(picked, nullptr) << page << "," << index;
        stage->tap(centreOf(picked->getNormalSprite()));
        stage->wait(0.8f);
    }

    engine::ui::Button* next() const { return stage->find<engine::ui::Button>("btn_next"); }

    bool nextOffered() const {
        engine::ui::Button* button = next();
        return button && button->isVisible() && button->isTouchEnabled();
    }

    void pressNext() {
        ASSERT_TRUE(nextOffered());
        stage->tap(centreOf(next()));
    }

    void finishPreparation() {
        for (int page = 1; page <= scenes::MakeUpScene::kPrepPages; ++page) use(page, 1);
        ASSERT_TRUE(nextOffered());
    }

    void startMakeUp() {
        finishPreparation();
        pressNext();
        ASSERT_TRUE(stage->waitUntil([&] { return scene->isMakeupPhase(); }));
        stage->wait(kEntrance);
    }

    widgets::GridView* grid() const { return scene->getGridView(); }
    bool gridOpen() const { return grid() && grid()->isVisible(); }
    std::string gridCategory() const {
        auto* adapter = grid() ? dynamic_cast<widgets::IAPAdapter*>(grid()->getAdapter()) : nullptr;
        return adapter ? adapter->getType() : "";
    }

    void pickCell(long index) {
        ASSERT_TRUE(gridOpen());
        engine::Node* cell = grid()->getItemNode(index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        stage->tap(centreOf(cell));
        stage->wait(0.3f);
    }

    support::Player* stage = nullptr;
    scenes::MakeUpScene* scene = nullptr;
};
