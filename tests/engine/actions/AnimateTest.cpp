/*
 * Plays animations on a sprite and checks, frame by frame, which picture is showing. SetUp writes
 * four solid pictures, loads them through the texture cache and maps the texture pointers to
 * letters. showing() looks up a sprite's texture in that map, and film() strings the answers
 * together while it steps the director's main loop. The expected strings therefore encode timing:
 * a change of letter marks the game frame on which the animation moved on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A sprite showing picture "o", and pictures "a", "b", "c" to animate it with. Frames read back as letters.
class AnimateTest : public engine::testing::GraphicsTest {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    void SetUp() override {
        GraphicsTest::SetUp();
        director()->setRasterizeToScreen(false);
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
        const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
        for (int i = 0; i < 4; ++i) {
            std::string letter(1, "abco"[i]);
            // The texture pointer is the key, so the lookup relies on the cache giving
            // Sprite::create and setTexture this same texture for the same picture.
            letters[texture(writeSolidPicture(letter + ".png", 4, 4, colours[i]))] = letter;
        }
        sprite = Sprite::create("o.png");
        scene->addChild(sprite);
    }

    void TearDown() override {
        // Both holds are dropped before the base class tears down what it set up.
        sprite = nullptr;
        scene = nullptr;
        GraphicsTest::TearDown();
    }

    static Director* director() { return Director::getInstance(); }
    static Texture2D* texture(const std::string& path) { return director()->getTextureCache()->addImage(path); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director()->mainLoop(kFrame);
    }
    // operator[] adds an empty entry for an unknown texture, so a picture outside the four reads
    // as no letter and leaves a film shorter than its frame count.
    std::string showing(Sprite* s = nullptr) { return letters[(s ? s : sprite.get())->getTexture()]; }
    // The letter shown after each of `count` frames.
    std::string film(int count, Sprite* s = nullptr) {
        // Hides the member map of the same name; showing() still reads the map.
        std::string letters;
        for (int i = 0; i < count; ++i) {
            frames(1);
            letters += showing(s);
        }
        return letters;
    }

    static Animation* animation(const char* frames, float delay, unsigned loops = 1, bool restore = false) {
        std::vector<std::string> paths;
        for (const char* f = frames; *f; ++f) paths.push_back(std::string(1, *f) + ".png");
        Animation* made = Animation::createWithFiles(paths, delay, loops);
        made->setRestoreOriginalFrame(restore);
        return made;
    }

    Ptr<Scene> scene;
    Ptr<Sprite> sprite;
    std::map<Texture2D*, std::string> letters;
};

// 0.06 s frames at 60 frames a second: a frame lasts three or four frames of the game.
TEST_F(AnimateTest, EachFrameComesOnTimeAndTheLastLoopEndsOnTheOriginalFrame) {
    sprite->runAction(Animate::create(animation("ab", 0.06f, 2, true)));
    EXPECT_EQ(showing(), "o") << "nothing happens inside runAction";
    // Game frame k falls at k/60 s. The change at 0.06 s lies between frames 3 and 4, giving three
    // a's; the one at 0.12 s lies between 7 and 8, giving four b's. The second loop ends at 0.24
    // s, before frame 15, hence two o's.
    EXPECT_EQ(film(16), "aaabbbbaaabbbboo");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, AFramePlayedForeverKeepsTurningAndStoppingItLeavesTheFrameShown) {
    Action* forever = sprite->runAction(RepeatForever::create(Animate::create(animation("ab", 0.2f))));
    // 0.2 s is 12 frames and the change shows on the 12th, so the first "a" lasts 11 frames and
    // later pictures a full 12.
    EXPECT_EQ(film(60), std::string(11, 'a') + std::string(12, 'b') + std::string(12, 'a') + std::string(12, 'b') +
                            std::string(12, 'a') + "b");
    sprite->stopAction(forever);
    EXPECT_EQ(film(3), "bbb") << "not restored: the animation does not ask for it";
}

TEST_F(AnimateTest, StoppingEarlyRestoresTheOriginalFrameOnceAndNothingMoreHappens) {
    Action* animate = sprite->runAction(Animate::create(animation("abc", 0.1f, 1, true)));
    EXPECT_EQ(film(8), "aaaaabbb");
    sprite->stopAction(animate);
    EXPECT_EQ(showing(), "o");
    // A second restore would bring "o" back over this picture.
    sprite->setTexture("c.png");
    EXPECT_EQ(film(30), std::string(30, 'c'));
}

TEST_F(AnimateTest, ReverseAndClonePlayCopiesOfTheirOwn) {
    Ptr<Animate> forwards = Animate::create(animation("abc", 0.1f));
    Ptr<Sprite> other = Sprite::create("o.png");
    scene->addChild(other);
    sprite->runAction(forwards->reverse());
    other->runAction(forwards->clone());
    std::string backwardsFilm, forwardsFilm;
    for (int i = 0; i < 3; ++i) {
        // Samples after frames 1, 7 and 13, just inside the first, second and third picture and
        // clear of the changes at 6 and 12.
        frames(i == 0 ? 1 : 6);
        backwardsFilm += showing();
        forwardsFilm += showing(other);
    }
    EXPECT_EQ(backwardsFilm, "cba");
    EXPECT_EQ(forwardsFilm, "abc");
    frames(20);
    sprite->runAction(forwards);
    EXPECT_EQ(film(1), "a") << "reversing left the original's frames in order";
}

TEST_F(AnimateTest, AnAnimationFromFilesLeavesOutMissingOnesQuietly) {
    Animation* made = Animation::createWithFiles({"a.png", "no such picture.png", "b.png"}, 0.1f, 3);
    ASSERT_EQ(made->getFrames().size(), 2u);
    EXPECT_EQ(letters[made->getFrames()[1].spriteFrame->getTexture()], "b");
    EXPECT_FLOAT_EQ(made->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(Animate::create(made)->getDuration(), 0.6f) << "all three loops";
    EXPECT_TRUE(warnings().empty());
}

// A sprite that dies mid-animation stops it from the node's destructor, when the sprite part is already gone.
TEST_F(AnimateTest, ASpriteThatDiesWhileAnimatedIsNotRestored) {
    Texture2D* original = texture("o.png");
    // Empty the pool first, so that objects waiting for release don't count among the holders.
    AutoreleasePool::instance().drain();
    unsigned holders = original->getReferenceCount();
    {
        Ptr<Sprite> doomed = Sprite::create("o.png");
        scene->addChild(doomed);
        doomed->runAction(Animate::create(animation("ab", 0.1f, 1, true)));
        frames(2);
        // Without clean-up the action is still running, so stopping it falls to the sprite's
        // destruction.
        doomed->removeFromParentAndCleanup(false);
    }
    AutoreleasePool::instance().drain();
    EXPECT_EQ(original->getReferenceCount(), holders);
}

TEST_F(AnimateTest, FlipActionsMirrorASpriteAndLeaveOtherNodesAlone) {
    struct Axis {
        const char* name;
        std::function<ActionInstant*(bool)> make;
        bool (Sprite::*flipped)() const;
    };
    for (const Axis& axis : {Axis{"x", [](bool f) { return FlipX::create(f); }, &Sprite::isFlippedX},
                             Axis{"y", [](bool f) { return FlipY::create(f); }, &Sprite::isFlippedY}}) {
        SCOPED_TRACE(axis.name);
        Ptr<ActionInstant> flip = axis.make(true);
        sprite->runAction(flip);
        EXPECT_FALSE((sprite.get()->*axis.flipped)()) << "not inside runAction";
        frames(1);
        EXPECT_TRUE((sprite.get()->*axis.flipped)());
        sprite->runAction(flip->reverse());
        frames(1);
        EXPECT_FALSE((sprite.get()->*axis.flipped)());

        // A plain node has no flip to set, yet the action must still finish and leave it.
        Node* plain = Node::create();
        scene->addChild(plain);
        plain->runAction(axis.make(true));
        frames(1);
        EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    }
}

}  // namespace
