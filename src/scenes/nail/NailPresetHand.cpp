// The hand of the nail hand scene: its armature, the designs on its nails, the tip guides and the nail taps.
#include <string>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/BoneDisplays.h"
#include "framework/helpers/CMVisibleRect.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailPresetScene.h"
#include "widgets/grid/IAPAdapterExt.h"

namespace scenes {

using framework::BorderType;
using framework::NodeHelper;

namespace {
// Design coordinates: initArmature passes them with the Design border on both axes, so they are
// not screen pixels.
constexpr engine::Vec2 kHandOrigin{330.76f, 398.2f};
constexpr const char* kHandBone = "hand_1";
constexpr const char* kHandPicture = "content/nailpreset/hand.png";
// Bones are numbered from 1 and finger types from 0, so callers holding a type add 1: type 0 is
// "f_nail_1".
constexpr const char* kNailBone = "f_nail_";
constexpr int kNails = 5;
constexpr const char* kRingPart = "ring";
constexpr const char* kFormCategory = "nail_file";

constexpr const char* kTipPicture = "content/nailpreset/guide_quan.png";
constexpr const char* kTipName = "nail_tips_";
constexpr engine::Vec2 kTipOffset{0, -20};
constexpr engine::Vec2 kThumbTipOffset{-10, -20};
constexpr float kTipPulseSeconds = 0.85f;
// Multiples of the nail's own scale, not scales in themselves; addTipGuides multiplies them in.
constexpr float kTipHigh = 1.05f, kTipLow = 0.8f;

constexpr const char* kTapSound = "sound/ui/button_common2.mp3";
constexpr int kPanelZ = 120;

std::string nailBone(int nail) {
    return kNailBone + std::to_string(nail);
}

// The bone's display, when it is a sprite.
engine::Sprite* nailDisplay(engine::Armature* armature, const std::string& bone) {
    // Null stands for three cases alike: no armature, no such bone, or a display that is not a
    // sprite. Callers test the result and leave that nail as it is.
    engine::ArmatureBone* found = armature ? armature->getBone(bone) : nullptr;
    return found ? dynamic_cast<engine::Sprite*>(found->getDisplayRenderNode()) : nullptr;
}
}  // namespace

std::string NailPresetScene::getRootPath() const {
    return kRootPath;
}

// The armature file is registered before the armature is created from it by name. When that fails
// the method stops here, since the ring, the nail taps and the guides all hang on the hand's
// bones.
void NailPresetScene::initArmature() {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    handArmature = engine::Armature::create(kArmatureName);
    if (!handArmature) {
        ENGINE_ERROR("no hand armature %s: the scene shows no hand", kArmatureFile);
        return;
    }
    NodeHelper* helper = NodeHelper::getInstance();
    helper->setBonesBlendFuncAlpha(handArmature);
    framework::CMVisibleRect::setPositionAdapted(handArmature, kHandOrigin, BorderType::Design, BorderType::Design);
    addToContentLayer(handArmature, 0, 0);
    // Ring set 1 with hideMissing on: a ring bone without a picture in this set is hidden.
    changeClothes(handArmature, kRingPart, 1, true);

    // Form and length count from 1 and together name the stencil picture: 1 and 1 give
    // "nail_file/1_1.png" under the root path.
    formIndex = 1;
    lengthIndex = 1;
    refreshDesigns(getRootPath() + "/" + kFormCategory + "/" + std::to_string(formIndex) + "_" +
                   std::to_string(lengthIndex) + ".png");
    for (int nail = 1; nail <= kNails; ++nail) {
        // The callback carries no nail number; nailClick reads it back from the name of the
        // touched node.
        helper->addBoneEvent(getUILayer(), handArmature, nailBone(nail),
                             [this](NodeHelper::_EventParams params) { nailClick(params); });
    }
    helper->changeBoneSkin(handArmature, kHandBone, kHandPicture);
    // Guides are placed from the bones' world positions, so the hand must already be positioned
    // and in its layer.
    addTipGuides();
}

// Each nail pulses under a ring until its first design; a nail without its bone has no guide.
void NailPresetScene::addTipGuides() {
    for (int nail = 1; nail <= kNails; ++nail) {
        engine::ArmatureBone* bone = handArmature ? handArmature->getBone(nailBone(nail)) : nullptr;
        if (!bone || !bone->getDisplayRenderNode()) continue;
        engine::Sprite* tip = engine::Sprite::create(kTipPicture);
        if (!tip) {
            ENGINE_WARN("no tip guide %s", kTipPicture);
            // All guides share one picture, so a failed load ends the loop instead of being tried
            // again for the next nail.
            return;
        }
        engine::Vec2 centre = framework::BoneDisplays::displayCentreInWorld(*bone);
        // The guide's picture is the nail canvas's outline: on the hand it takes the nail's own scale and slant
        // (the bone turns counter-clockwise, a node clockwise).
        const engine::BonePose& setup = bone->getBoneData().bone.setup;
        const float scale = setup.scaleX;
        // removeTipGuide finds the guide by this name, so both must build it from the same prefix
        // and number.
        tip->setName(kTipName + std::to_string(nail));
        tip->setPosition(centre + (nail == 1 ? kThumbTipOffset : kTipOffset));
        tip->setScale(scale);
        tip->setRotation(-setup.rotation);
        addToUILayer(tip, -1, 0);
        // ScaleTo aims at an absolute scale, hence the factor. A nail with scale 0.5 swings
        // between 0.525 and 0.4, and one full pulse lasts 1.7 seconds.
        tip->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kTipPulseSeconds, kTipHigh * scale),
                                     engine::ScaleTo::create(kTipPulseSeconds, kTipLow * scale))));
    }
}

// Does nothing when the guide has already gone, so the tap and the design that comes back later
// may both call it.
void NailPresetScene::removeTipGuide(int nail) {
    if (engine::Node* tip = getUILayer()->getChildByName(kTipName + std::to_string(nail))) tip->removeFromParent();
}

// Walks the bones part_1, part_2 and so on, and stops at the first number without a bone, so a gap
// in the numbering hides the rest from it. For "ring" and set 2, bone ring_1 takes "ring/2_1.png".
void NailPresetScene::changeClothes(engine::Armature* armature, const std::string& part, long set, bool hideMissing) {
    if (!armature) {
        engine::assertFailed("没有初始化dress界面的模特...");
        return;
    }
    const std::string root = getRootPath();
    for (int i = 1;; ++i) {
        engine::ArmatureBone* bone = armature->getBone(part + "_" + std::to_string(i));
        if (!bone) break;
        engine::Sprite* picture =
            engine::Sprite::create(root + "/" + part + "/" + std::to_string(set) + "_" + std::to_string(i) + ".png");
        // Only the first bone has a second source: for "ring" and set 2 that is
        // "ch_color/ring_2.png".
        if (!picture && i == 1) {
            picture = engine::Sprite::create(root + "/ch_color/" + part + "_" + std::to_string(set) + ".png");
        }
        if (picture) {
            // An earlier call may have hidden the bone with -1, so display 0 is selected before
            // its node is asked for.
            bone->changeDisplayWithIndex(0);
            if (auto* display = dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode())) {
                display->setSpriteFrame(picture->getSpriteFrame());
            }
        } else if (hideMissing) {
            // Without hideMissing the bone keeps what it was showing.
            bone->changeDisplayWithIndex(-1);
        }
    }
    // Runs after the loop, when the displays already hold their new pictures, so only textures
    // nobody uses any more are dropped.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

// Only the texture changes: each display keeps its frame and its flip, which the first design set upright.
void NailPresetScene::refreshDesigns(const std::string& stencil) {
    NailController* nails = NailController::getInstance();
    // The stencil goes to the shared controller first, because the render call below takes no
    // shape of its own.
    nails->setFingersStencil(stencil);
    for (const auto& [type, render] : nails->renderAllDesignNail()) {
        engine::Sprite* display = nailDisplay(handArmature, nailBone(type + 1));
        // A nail without a sprite display or a render is skipped and keeps its old picture.
        if (display && render && render->getSprite()) display->setTexture(render->getSprite()->getTexture());
    }
}

void NailPresetScene::changeNailFormsAndHandColor() {
    // Without an adapter the category is empty, which fails the test below just as a wrong one
    // does: the hand stays unchanged.
    const std::string category = itemAdapter ? itemAdapter->getType() : std::string();
    if (category != kFormCategory) {
        ENGINE_ERROR("==== ERROR! ===== Invalid Type ====");
        return;
    }
    // A change of form starts again at the first length, so form 3 loads "nail_file/3_1.png".
    lengthIndex = 1;
    refreshDesigns(getRootPath() + "/" + category + "/" + std::to_string(formIndex) + "_" +
                   std::to_string(lengthIndex) + ".png");
}

// The nail opens on release, wherever the finger lifts; while a panel is open a tap from a second finger is
// dropped.
void NailPresetScene::nailClick(NodeHelper::_EventParams params) {
    if (!params.isTouchEnded() || getDesignPanel()) return;
    auto* area = params.getRef<engine::Node>();
    const std::string name = area ? area->getName() : std::string();
    // Takes the last character as one digit: a name ending in 3 gives 3. An empty name gives 0 and
    // a letter a number far above 5, and the range check rejects both. More than nine nails would
    // need another way.
    const int nail = name.empty() ? 0 : name.back() - '0';
    if (nail < 1 || nail > kNails) return;
    framework::CMAudioUtil::getInstance()->playEffect(kTapSound);
    // The guide goes at the tap, whether or not a design follows.
    removeTipGuide(nail);
    openDesignPanel(static_cast<FingerLayer::FingerType>(nail - 1), kBackground, kPanelZ);
}

void NailPresetScene::nailDesignCallBack(FingerLayer::FingerType type, engine::RenderTexture* texture,
                                         bool applyToAll) {
    putDesignOnNails(type, texture, applyToAll, true);
}

// Differs from nailDesignCallBack only in leaving the guides, so a nail dressed this way still
// pulses.
void NailPresetScene::nailDesignInitUse(FingerLayer::FingerType type, engine::RenderTexture* texture, bool applyToAll) {
    putDesignOnNails(type, texture, applyToAll, false);
}

// A finger's design changes only the picture of its nail; the design for no finger (5) brings its own frame and
// is turned upright, as the render is upside down.
void NailPresetScene::putDesignOnNails(FingerLayer::FingerType type, engine::RenderTexture* texture, bool applyToAll,
                                       bool removeTips) {
    if (!texture || !texture->getSprite()) {
        ENGINE_WARN("no design for finger %d", static_cast<int>(type));
        return;
    }
    engine::Sprite* design = engine::Sprite::createWithSpriteFrame(texture->getSprite()->getSpriteFrame());
    design->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // For no finger the target is "f_nail_6", which the loop never reaches, so such a design lands
    // on the nails only with applyToAll.
    const std::string target = nailBone(type + 1);
    for (int nail = 1; nail <= kNails; ++nail) {
        const std::string bone = nailBone(nail);
        if (bone != target && !applyToAll) continue;
        if (engine::Sprite* display = nailDisplay(handArmature, bone)) {
            if (type == FingerLayer::None) {
                display->setSpriteFrame(design->getSpriteFrame());
                display->setFlippedY(true);
            } else {
                display->setTexture(design->getTexture());
            }
        }
        // Reached only for nails the design was meant for, even when the nail had no sprite to
        // take it.
        if (removeTips) removeTipGuide(nail);
    }
}

}  // namespace scenes
