// The fruit mini-game's pictures put together where the game puts them, one stage a state, over the spa
// background and its dimming: the card with the fruits on the table, a fruit going into the blender, blending,
// pouring the juice into the bowl, the yogurt waiting, pouring it, stirring, and the mask mixed. Nothing moves; this is
// for the pictures.
#include <string>
#include <vector>

#include "Backdrop.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "engine/core/Log.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/Player.h"

namespace lab {

namespace {
// The builder lays only the background and the dimming; each state then runs a single step that
// finds the running scene and adds a card holding the pictures of its stage. That step works from
// the enum value alone, so no state depends on another having run before it. A second stage step
// in the same state would lay another card over the first.
constexpr const char* kBackground = "content/bg/spamake_bg.jpg";
constexpr const char* kFolder = "content/spa/food/";
constexpr engine::Color4B kDim{0, 0, 0, 125};
// The order matters: the stage step leaves fruits out by index (0 is the apple, 4 the orange) and
// works out each place on the table from the index too.
const std::vector<std::string> kFruits{"apple", "banana", "cherry", "lemon", "orange", "strawberry"};

// Kept in order of play, because the stage step compares values with >= and <=; a new stage must
// go in where it belongs in the sequence.
enum class Stage { Choosing, Blending, Pouring, Waiting, Yogurt, Stirring, Done };

// The position is in the parent's own space, and the name goes without folder or extension. A
// missing picture is logged and gives null, so a caller that goes on to use the sprite must check
// it.
engine::Sprite* add(engine::Node* parent, const std::string& name, engine::Vec2 at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(kFolder + name + ".png");
    if (!sprite) {
        ENGINE_ERROR("no %s%s.png in the pack", kFolder, name.c_str());
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Scene* buildFruitGame() {
    engine::Scene* scene = engine::Scene::create();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        framework::CMVisibleRect::setPosition(background, 320, 480);
        scene->addChild(background);
    } else {
        scene->addChild(makeBackdrop({236, 248, 244}, {214, 236, 228}));
    }
    // Added after the background so that it darkens it; the card comes later still and keeps its
    // full brightness.
    scene->addChild(engine::LayerColor::create(kDim));
    return scene;
}

Step stage(Stage stage) {
    return [stage](support::Player& player) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Sprite* panel = add(scene, "2", framework::CMVisibleRect::getPosition(320, 480));
        if (!panel) return;
        float middle = panel->getContentSize().width / 2;
        add(panel, "1", {590, 695});
        if (engine::Sprite* table = add(panel, "table", {middle, 480})) table->setScaleY(0.7f);
        bool blended = stage >= Stage::Pouring;
        for (std::size_t i = 0; i < kFruits.size(); ++i) {
            // The apple lies on the table only while choosing; the orange stays through blending
            // and is gone from pouring on.
            if (i == 0 && stage != Stage::Choosing) continue;
            if (blended && i == 4) continue;
            // Three to a row: the lemon, index 3, has column 0 and row 1, so it lands at (160,
            // 460). The row relies on the integer division happening before the cast.
            add(panel, kFruits[i] + "_d",
                {static_cast<float>(i % 3) * 150 + 160, 570 - static_cast<float>(i / 3) * 110});
        }
        if (stage == Stage::Blending) add(panel, "mix2", {middle, 150});
        if (stage == Stage::Choosing) add(panel, "apple_s", {middle - 10, 170});
        // Choosing and blending end here with the blender, whose z of 2 keeps it in front of the
        // fruit or mix; the bowl belongs to the later stages.
        if (!blended) {
            add(panel, "Blender", {middle, 150}, 2);
            add(panel, "Blender_cup", {middle, 150}, 2);
            return player.step();
        }
        engine::Sprite* bowl = add(panel, "bowl2", {middle, 100});
        if (!bowl) return;
        engine::Vec2 inBowl{bowl->getContentSize().width / 2, bowl->getContentSize().height / 2};
        // Pouring and waiting show "fruit", yogurt and stirring "fruit2", and only the last stage
        // "fruit3".
        const char* mix = stage <= Stage::Waiting ? "fruit" : stage == Stage::Done ? "fruit3" : "fruit2";
        add(bowl, mix, inBowl);
        if (stage == Stage::Pouring) {
            if (engine::Sprite* cup = add(panel, "pour_cup", {middle + 100, 200}, 2)) {
                // With its anchor at the top right corner, the stream hangs down and to the left
                // from (2, 51) on the cup.
                if (engine::Sprite* stream = add(cup, "pour2", {2, 51})) stream->setAnchorPoint({1, 1});
            }
        } else if (stage == Stage::Yogurt) {
            add(panel, "yogurt_u", {middle + 80, 180});
            add(panel, "yogurt2", {middle + 80, 180});
        } else if (stage == Stage::Stirring) {
            if (engine::Sprite* stick = add(bowl, "bangzi", inBowl)) stick->setAnchorPoint({0, 0});
        } else if (stage == Stage::Waiting) {
            add(panel, "yogurt_d", {490, 120});
        }
        player.step();
    };
}

// The stage calls made here only capture their value; pictures are loaded when a state's step
// runs.
[[maybe_unused]] const bool registered = ScreenRegistry::add({"spa-fruit-game",
                                                              buildFruitGame,
                                                              {{"choosing", {stage(Stage::Choosing)}},
                                                               {"blending", {stage(Stage::Blending)}},
                                                               {"pouring", {stage(Stage::Pouring)}},
                                                               {"poured", {stage(Stage::Waiting)}},
                                                               {"yogurt", {stage(Stage::Yogurt)}},
                                                               {"stirring", {stage(Stage::Stirring)}},
                                                               {"mixed", {stage(Stage::Done)}}}});
}  // namespace

}  // namespace lab
