/*
 * Takes a still of a screen, holds touches back while it is shown and hands it to the album. The
 * texture that take returns is what saveToAlbum later reads back. The barrier and the busy flag
 * belong to the caller and come in by reference, so nothing is remembered here between calls.
 */
#include "scenes/common/ScenePhoto.h"

#include "engine/core/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/helpers/NodeCapture.h"
#include "framework/layers/CFLayer.h"
#include "platform/system/QUVInternalLibManager.h"

namespace scenes {

namespace {
constexpr int kFlashZ = 32767;
constexpr int kBlockerZ = -1;
}  // namespace

engine::RenderTexture* ScenePhoto::take(framework::CFLayer* screen) {
    if (!screen) return nullptr;
    if (engine::ParticleSystem* flash = engine::ParticleSystem::create(kFlash)) {
        flash->setAutoRemoveOnFinish(true);
        screen->addToContentLayer(flash, kFlashZ, 0);
    }

    engine::Director* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    engine::RenderTexture* canvas = engine::RenderTexture::create(
        static_cast<int>(visible.width), static_cast<int>(visible.height), engine::Texture2D::PixelFormat::RGBA8888,
        engine::RenderTexture::kDepth24Stencil8);
    if (!canvas) return nullptr;
    // This empty pass wipes the canvas to transparent, so whatever neither layer covers stays
    // clear in the file.
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->end();
    framework::NodeCapture::drawShifted(canvas, {screen->getBgLayer(), screen->getContentLayer()},
                                        director->getVisibleOrigin());
    canvas->getTexture()->setAntiAliasTexParameters();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->getWritablePath() + kFile;
    if (files->isFileExist(path)) {
        files->removeFile(path);
        director->getTextureCache()->removeTextureForKey(path);
    }
    canvas->saveToFile(kFile, engine::RenderTexture::ImageFormat::PNG, true);
    return canvas;
}

void ScenePhoto::raiseBarrier(engine::Node* panel, const engine::Color4B& colour,
                              engine::Ptr<engine::LayerColor>& blocker, engine::Ptr<engine::EventListener>& listener) {
    removeBarrier(blocker, listener);
    if (!panel) return;
    blocker = engine::LayerColor::create(colour);
    panel->addChild(blocker, kBlockerZ);
    auto* swallower = engine::EventListenerTouchOneByOne::create();
    swallower->setSwallowTouches(true);
    swallower->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener ranks with the blocker, which lies at -1 below the panel's other children.
    // Buttons at 0 or above therefore get a touch first, and the rest stops here.
    panel->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallower, blocker);
    listener = swallower;
}

void ScenePhoto::removeBarrier(engine::Ptr<engine::LayerColor>& blocker, engine::Ptr<engine::EventListener>& listener) {
    if (listener) {
        // The listener goes while the blocker can still name its dispatcher; without a blocker the
        // director's serves.
        engine::EventDispatcher* dispatcher =
            blocker ? blocker->getEventDispatcher() : engine::Director::getInstance()->getEventDispatcher();
        dispatcher->removeEventListener(listener);
        listener = nullptr;
    }
    if (blocker) {
        blocker->removeFromParent();
        blocker = nullptr;
    }
}

void ScenePhoto::saveToAlbum(engine::RenderTexture* texture, const std::string& album, bool& saving) {
    if (saving || !texture) return;
    engine::Ptr<engine::Image> image = texture->newImage();
    if (!image) return;
    // Set only once the image exists, so a failed read-back leaves the caller free to try again.
    saving = true;
    // The callback holds the image until the answer comes, then lets it go. It also writes to the
    // caller's flag by reference, so that flag must live as long as the save.
    platform::QUVInternalLibManager::getInstance()->saveToAlbum(
        image,
        [image, &saving](bool saved) mutable {
            image = nullptr;
            platform::QUVInternalLibManager::getInstance()->popAlertDialog(saved ? kSaved : kNotSaved);
            saving = false;
        },
        album);
}

}  // namespace scenes
