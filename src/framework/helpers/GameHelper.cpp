/*
 * Gives scenes one shared object for random numbers, a touch lock, pictures of nodes, delayed
 * calls and armature dressing, most of it passed on to the other helpers. Both picture methods
 * draw the middle of the screen into a canvas through NodeCapture; sendEmail then writes a file
 * and hands over its path, while takePhoto saves to the album, reports through saveDone and
 * returns a sprite. The last random number and the delay counter are the state kept between calls.
 */
#include "framework/helpers/GameHelper.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/dialogs/PopLayer.h"
#include "framework/helpers/BoneDisplays.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/DelayedCall.h"
#include "framework/helpers/FileUtility.h"
#include "framework/helpers/NodeCapture.h"
#include "framework/helpers/RandomDraw.h"
#include "platform/system/QUVInternalLibManager.h"

using engine::Director;
using engine::Node;
using engine::Ptr;
using engine::RenderTexture;
using engine::Size;
using engine::Vec2;

namespace framework {

long GameHelper::delayCount_ = 0;

namespace {
constexpr float kPhotoScale = 1.01f;
constexpr const char* kEmailSubject = "Look at the makeover I made!";

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}
}  // namespace

GameHelper* GameHelper::getInstance() {
    static GameHelper* instance = new GameHelper();
    return instance;
}

int GameHelper::getRandNum(int n) {
    // With n of 1 the n - 1 below would be a zero divisor, and n of 0 would be one here.
    if (n < 2) return 0;
    int r = static_cast<int>(RandomDraw::draw() % n);
    if (r == lastRandNum_) r = r % (n - 1) + 1;
    lastRandNum_ = r;
    return r;
}

int GameHelper::getRandNum(int a, int b) {
    return RandomDraw::between(a, b);
}

struct tm* GameHelper::getCurrentTime() {
    auto now = static_cast<time_t>(engine::Clock::now());
    return localtime(&now);
}

void GameHelper::lockScreen() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    // The lock is found by its tag, not counted: locking twice adds one layer, and a single
    // unLockScreen frees the screen. Both look at the scene running at that moment.
    if (!scene || scene->getChildByTag(kLockTag)) return;
    PopLayer* lock = PopLayer::create({0, 0, 0, 0});
    if (lock) scene->addChild(lock, kLockZOrder, kLockTag);
}

void GameHelper::unLockScreen() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (scene) scene->removeChildByTag(kLockTag, true);
}

void GameHelper::sendEmail(Node* node, const Size& size) {
    std::string storage = FileUtility::getStoragePath();
    if (!node || storage.empty()) {
        engine::logf(engine::LogLevel::Warning, "No picture to send: %s", node ? "no storage path" : "no node");
        return;
    }
    Ptr<RenderTexture> canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return;
    // The name is fixed, so each e-mail picture replaces the one before.
    std::string path = storage + "/" + kAlbumName + ".png";
    Size visible = visibleSize();
    NodeCapture::drawShifted(canvas, {node},
                             Vec2((visible.width - size.width) * 0.5f, (visible.height - size.height) * 0.5f));
    engine::Image* image = canvas->newImage();
    // A picture that could not be made or written ends here without opening the mail.
    if (!image || !image->saveToFile(path, false)) return;
    platform::QUVInternalLibManager::getInstance()->sendEmailAndFilePic(kEmailSubject, "", path);
}

engine::Sprite* GameHelper::takePhoto(const std::vector<Node*>& nodes, const Size& size, bool fill, Node* parent) {
    Size visible = visibleSize();
    // The largest scale at which the photo's shape still fits the screen. A 480 by 400 photo on a
    // 960 by 640 screen has ratios 2 and 1.6, so k is 1.6, the canvas 768 by 640 and the offset
    // (96, 0).
    float k = fill ? std::min(visible.width / size.width, visible.height / size.height) : 1.0f;
    Vec2 offset((visible.width - size.width * k) * 0.5f, (visible.height - size.height * k) * 0.5f);
    // Held only while the sprite and the picture are taken from it; the sprite keeps the texture.
    Ptr<RenderTexture> canvas =
        RenderTexture::create(static_cast<int>(size.width * k), static_cast<int>(size.height * k));
    if (!canvas) return nullptr;
    NodeCapture::drawShifted(canvas, nodes, offset);
    canvas->getTexture()->setAntiAliasTexParameters();

    // Render textures are bottom-up: the flip shows the photo upright.
    engine::Sprite* photo = engine::Sprite::createWithTexture(canvas->getTexture());
    // Dividing by k undoes the larger canvas, so the photo shows at 1.01 times the asked size
    // whether or not it was filled.
    photo->setScale(kPhotoScale / k);
    photo->setFlippedY(true);
    photo->setAnchorPoint({0.5f, 0.5f});
    // The canvas holds colours already multiplied by alpha; plain alpha blending would multiply
    // them again and darken soft edges.
    photo->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);

    // The album gets its own image whether or not there is a parent to show the sprite in.
    platform::QUVInternalLibManager::getInstance()->saveToAlbum(
        canvas->newImage(), [](bool saved) { GameHelper::getInstance()->saveDone(saved); }, kAlbumName);
    if (parent) {
        const Size& area = parent->getContentSize();
        photo->setPosition(area.width / 2, area.height / 2);
        parent->addChild(photo);
    }
    return photo;
}

void GameHelper::saveDone(bool saved) {
    platform::QUVInternalLibManager::getInstance()->popAlertDialog(saved ? "Save Successfully!" : "Save Failed!");
}

void GameHelper::delayToDo(float delay, std::function<void(float)> function) {
    // The counter goes into the key (delayToDo_key0, delayToDo_key1 and so on), so calls waiting
    // at the same time stay apart.
    DelayedCall::schedule(this, DelayedCall::numberedKey("delayToDo_key", delayCount_++), delay, std::move(function));
}

float GameHelper::getScale() {
    engine::GLView* view = Director::getInstance()->getOpenGLView();
    // Without a view the result is 0, which a caller must not divide by.
    if (!view) return 0;
    return view->getFrameSize().height / kReferenceHeight * CMVisibleRect::getRealDesignScale();
}

void GameHelper::setArmatureBlendFunc(engine::Armature* armature) {
    BoneDisplays::setPremultipliedBlend(armature);
}

void GameHelper::changeSkinWithScale(engine::Armature* armature, const std::string& boneName, Node* node, float scale) {
    // The closing true is the one difference from NodeHelper's method of this name, which passes
    // false.
    BoneDisplays::dressWithScale(armature, boneName, node, scale, true);
}

engine::Sprite* GameHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    // The source sprite is left at the origin, anchored at its corner and scaled; NodeHelper's
    // version puts position and anchor back.
    RenderTexture* canvas = NodeCapture::scaled(sprite, scale);
    if (!canvas) return nullptr;
    // Taken off the canvas so that the caller can place it; the canvas itself goes with the frame.
    engine::Sprite* scaled = canvas->getSprite();
    scaled->removeFromParent();
    return scaled;
}

}  // namespace framework
