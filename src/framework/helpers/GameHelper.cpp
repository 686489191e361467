#include "framework/helpers/GameHelper.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "framework/dialogs/PopLayer.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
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

void moveBy(const std::vector<Node*>& nodes, const Vec2& delta) {
    for (Node* node : nodes) {
        if (node) node->setPosition(node->getPosition() + delta);
    }
}

// Draws the nodes shifted by -offset, as the canvas sees the middle of the screen, and puts them back.
void drawInto(RenderTexture* canvas, const std::vector<Node*>& nodes, const Vec2& offset) {
    moveBy(nodes, Vec2() - offset);
    canvas->begin();
    for (Node* node : nodes) {
        if (node) canvas->drawNode(node);
    }
    canvas->end();
    moveBy(nodes, offset);
}
}  // namespace

GameHelper* GameHelper::getInstance() {
    static GameHelper* instance = new GameHelper();
    return instance;
}

int GameHelper::getRandNum(int n) {
    if (n < 2) return 0;
    int r = static_cast<int>(lrand48() % n);
    if (r == lastRandNum_) r = r % (n - 1) + 1;
    lastRandNum_ = r;
    return r;
}

int GameHelper::getRandNum(int a, int b) {
    if (b < a) return a;
    long span = static_cast<long>(b) - a + 1;
    return static_cast<int>(a + lrand48() % span);
}

struct tm* GameHelper::getCurrentTime() {
    auto now = static_cast<time_t>(engine::Clock::now());
    return localtime(&now);
}

void GameHelper::lockScreen() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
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
    std::string path = storage + "/" + kAlbumName + ".png";
    Size visible = visibleSize();
    drawInto(canvas, {node}, Vec2((visible.width - size.width) * 0.5f, (visible.height - size.height) * 0.5f));
    engine::Image* image = canvas->newImage();
    if (!image || !image->saveToFile(path, false)) return;
    platform::QUVInternalLibManager::getInstance()->sendEmailAndFilePic(kEmailSubject, "", path);
}

engine::Sprite* GameHelper::takePhoto(const std::vector<Node*>& nodes, const Size& size, bool fill, Node* parent) {
    Size visible = visibleSize();
    float k = fill ? std::min(visible.width / size.width, visible.height / size.height) : 1.0f;
    Vec2 offset((visible.width - size.width * k) * 0.5f, (visible.height - size.height * k) * 0.5f);
    // Held only while the sprite and the picture are taken from it; the sprite keeps the texture.
    Ptr<RenderTexture> canvas =
        RenderTexture::create(static_cast<int>(size.width * k), static_cast<int>(size.height * k));
    if (!canvas) return nullptr;
    drawInto(canvas, nodes, offset);
    canvas->getTexture()->setAntiAliasTexParameters();

    // Render textures are bottom-up: the flip shows the photo upright.
    engine::Sprite* photo = engine::Sprite::createWithTexture(canvas->getTexture());
    photo->setScale(kPhotoScale / k);
    photo->setFlippedY(true);
    photo->setAnchorPoint({0.5f, 0.5f});
    photo->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);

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
    char key[48];
    std::snprintf(key, sizeof key, "delayToDo_key%ld", delayCount_++);
    Director* director = Director::getInstance();
    director->getScheduler()->schedule(std::move(function), this, 0, 0, delay, director->isPaused(), key);
}

float GameHelper::getScale() {
    engine::GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return 0;
    return view->getFrameSize().height / kReferenceHeight * CMVisibleRect::getRealDesignScale();
}

void GameHelper::setArmatureBlendFunc(engine::Armature* armature) {
    if (!armature) return;
    for (const auto& [name, bone] : armature->getBoneMap()) bone->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

void GameHelper::changeSkinWithScale(engine::Armature* armature, const std::string& boneName, Node* node, float scale) {
    if (!armature || !node) return;
    engine::ArmatureBone* bone = armature->getBone(boneName);
    if (!bone) {
        engine::logf(engine::LogLevel::Warning, "No bone %s to dress", boneName.c_str());
        return;
    }
    const engine::BonePose& setup = bone->getBoneData().bone.setup;
    node->setPosition(setup.x * (1 - scale), setup.y * (1 - scale));
    node->setScale(scale);
    bone->addDisplay(node, 0);
    bone->changeDisplayWithIndex(0);
}

engine::Sprite* GameHelper::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    sprite->setScale(scale);
    const Size& size = sprite->getContentSize();
    RenderTexture* canvas =
        RenderTexture::create(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    if (!canvas) return nullptr;
    canvas->begin();
    canvas->drawNode(sprite);
    canvas->end();
    canvas->getTexture()->setAntiAliasTexParameters();
    // Taken off the canvas so that the caller can place it; the canvas itself goes with the frame.
    engine::Sprite* scaled = canvas->getSprite();
    scaled->removeFromParent();
    return scaled;
}

}  // namespace framework
