/*
 * Checks how shader programs are built, shared and cached by name, and how a program state
 * supplies uniform values. Results are seen by drawing small sprites into a canvas and reading
 * single pixels; failed builds are seen by a null program and the fixture's collected warnings.
 * Equal sources share one GL program while each state has its own values, so the drawing order of
 * states matters to the first test.
 */
#include <gtest/gtest.h>

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShaderSources.h"
#include "engine/graphics/Sprite.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
// Paints the picture's alpha in a tint of its own.
constexpr const char* kTintFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
void main() {
    gl_FragColor = u_tint * texture2D(u_texture, v_texCoord).a;
}
)";

class ProgramTest : public GraphicsTest {
protected:
    // Each call asks for a new GLProgram from the same two sources; the result is null if they do
    // not build.
    GLProgram* tintProgram() {
        return GLProgram::createWithByteArrays(ShaderSources::kPositionTextureColorVert, kTintFrag);
    }

    Sprite* whiteSquareAt(float x) {
        Sprite* sprite = Sprite::create(writeSolidPicture("white.png", 4, 4, {255, 255, 255, 255}));
        // The position is the square's centre, so it covers x - 2 to x + 2 and the full height of
        // a canvas 4 high.
        sprite->setPosition(x, 2);
        return sprite;
    }
};
}  // namespace

TEST_F(ProgramTest, SameSourcesShareOneGLProgramButNotUniformValues) {
    GLProgram* first = tintProgram();
    GLProgram* second = tintProgram();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getProgram(), second->getProgram());
    EXPECT_GE(first->getUniformLocation("u_tint"), 0);
    EXPECT_EQ(first->getUniformLocation("u_nothing"), -1);

    GLProgramState* red = GLProgramState::create(first);
    GLProgramState* green = GLProgramState::create(second);
    GLProgramState* unset = GLProgramState::create(first);
    red->setUniformVec4("u_tint", Color4F{1, 0, 0, 1});
    green->setUniformVec4("u_tint", 0, 1, 0, 1);
    green->setUniformFloat("u_unknown", 3);  // ignored

    Node* root = Node::create();
    // The unset state is drawn last, after two states have set u_tint in the same GL program. A
    // value left over there would turn the third square green.
    GLProgramState* states[] = {red, green, unset};
    for (int i = 0; i < 3; ++i) {
        // Centres at 2, 6 and 10 give columns 0-3, 4-7 and 8-11; the probes at 1, 5 and 9 lie
        // inside them.
        Sprite* sprite = whiteSquareAt(2.0f + 4.0f * i);
        sprite->setGLProgramState(states[i]);
        root->addChild(sprite);
    }
    Image* image = drawCanvas(root, 12, 4);
    EXPECT_COLOUR(image->getPixel(1, 1), (Color4B{255, 0, 0, 255}));
    EXPECT_COLOUR(image->getPixel(5, 1), (Color4B{0, 255, 0, 255}));
    EXPECT_COLOUR(image->getPixel(9, 1), (Color4B{0, 0, 0, 0})) << "a value never set is 0, not a neighbour's";
}

TEST_F(ProgramTest, CachingUnderAUsedNameReplacesTheEntry) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    ASSERT_NE(cache, nullptr);
    GLProgram* first = tintProgram();
    GLProgram* second = tintProgram();
    cache->addGLProgram(first, "tint");
    // Fetched before the entry is replaced, so the last lookup also shows that a state made
    // earlier for this name is not handed out with the old program.
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgramName("tint");
    EXPECT_EQ(shared->getGLProgram(), first);
    cache->addGLProgram(second, "tint");
    EXPECT_EQ(cache->getGLProgram("tint"), second);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("tint")->getGLProgram(), second);
    EXPECT_EQ(cache->getGLProgram("never added"), nullptr);
}

TEST_F(ProgramTest, BrokenSourcesGiveNullAndLogWhy) {
    EXPECT_EQ(GLProgram::createWithByteArrays(ShaderSources::kPositionTextureColorVert, "void main() { oops }"),
              nullptr);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(warnings().empty());
    EXPECT_NE(warnings().back().find("fragment shader does not compile"), std::string::npos) << warnings().back();
}

// The context here is newer than a phone's: a shader in a newer language would build here and fail there.
TEST_F(ProgramTest, OnlySourcesInTheShadingLanguageOfOpenGLES2AreTaken) {
    // A #version line must come first in the source, so the raw string starts with it directly,
    // without a line break.
    constexpr const char* kNewerVert = R"(#version 300 es
in vec4 a_position;
uniform mat4 u_mvpMatrix;
void main() { gl_Position = u_mvpMatrix * a_position; }
)";
    constexpr const char* kNewerFrag = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(1.0); }
)";
    EXPECT_EQ(GLProgram::createWithByteArrays(kNewerVert, kNewerFrag), nullptr);
    ASSERT_FALSE(warnings().empty());
    EXPECT_NE(warnings().back().find("not GLSL ES 1.00"), std::string::npos) << warnings().back();

    // Version 100 is GLSL ES 1.00 itself, so naming it is as good as leaving it out. It has to go
    // in front of the source.
    std::string said = std::string("#version 100\n") + ShaderSources::kPositionColorVert;
    std::string fragment = std::string("#version 100\n") + ShaderSources::kPositionColorFrag;
    EXPECT_NE(GLProgram::createWithByteArrays(said.c_str(), fragment.c_str()), nullptr);
}

TEST_F(ProgramTest, GreyProgramDrawsPremultipliedGrey) {
    Sprite* sprite = Sprite::create(writeSolidPicture("red.png", 4, 4, {255, 0, 0, 128}));
    sprite->setPosition(2, 2);
    // 128 * 0.299 is 38.3 and the alpha stays 128. Weighing the straight 255 instead would give
    // 76, far outside the tolerance.
    sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionTextureGrey));
    // Premultiplied red (128, 0, 0, 128) weighs 0.299 into grey.
    EXPECT_COLOUR(drawCanvas(sprite, 4, 4)->getPixel(1, 1), (Color4B{38, 38, 38, 128}));
}

TEST_F(ProgramTest, WarmingUpDrawsNothingAnyoneSees) {
    Image* before = drawScreen(nullptr, {0, 0, 1, 1});
    GLProgramCache::getInstance()->preload();
    // No new frame is begun after the preload, so this reads the blue frame again and anything
    // drawn while warming up could show.
    Image* after = renderer().readScreenPixels({0, 0, kDesignWidth, kDesignHeight});
    // Row 0 is the top, so this is the bottom left corner.
    EXPECT_COLOUR(after->getPixel(0, after->getHeight() - 1), before->getPixel(0, before->getHeight() - 1));
    EXPECT_TRUE(warnings().empty());
}
