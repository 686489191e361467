/*
 * Shared helpers for programs, stroke points and pixels, reached through one object made on first
 * use. A program is built by loadGLProgram, cached under its name, and spread over a node tree by
 * setGLProgram. interpolate turns a segment into evenly spaced points, and getColor reads a pixel
 * from a picture such as getImage makes.
 */
#include "scribble/ScribbleUtil.h"

#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "engine/core/Log.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/shaders/DabPass.h"

namespace scribble {

ScribbleUtil* ScribbleUtil::s_SharedUtil = nullptr;

ScribbleUtil* ScribbleUtil::getInstance() {
    if (!s_SharedUtil) {
        s_SharedUtil = new (std::nothrow) ScribbleUtil();
        ENGINE_ASSERT(s_SharedUtil, "FATAL: Not enough memory");
    }
    return s_SharedUtil;
}

std::string ScribbleUtil::createUniqueGLProgramName(const std::string& base, const void* object) const {
    char name[512];
    // snprintf cuts the name at 511 characters, so the base must leave room for the address that
    // makes it unique.
    std::snprintf(name, sizeof name, "%s%p", base.c_str(), object);
    return name;
}

engine::GLProgram* ScribbleUtil::loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                               const std::string& name) const {
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(vertexSource, fragmentSource);
    // Reading the error also clears it. It may stem from an earlier GL call, and it does not stop
    // the program from being cached and returned.
    if (unsigned error = shaders::takeGLError()) {
        engine::logf(engine::LogLevel::Error, "OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, "loadGLProgram",
                     __LINE__);
    }
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    if (program && cache) cache->addGLProgram(program, name);
    return program;
}

void ScribbleUtil::setGLProgram(engine::Node* node, engine::GLProgram* program) const {
    if (!node || !program) return;
    setGLProgram(node, engine::GLProgramState::create(program));
}

// The whole subtree shares one state object, so a uniform set through it counts for each of these
// nodes.
void ScribbleUtil::setGLProgram(engine::Node* node, engine::GLProgramState* state) const {
    node->setGLProgramState(state);
    for (const auto& child : node->getChildren()) setGLProgram(child.get(), state);
}

// i is a whole number of points along the segment, so a fractional step is cut: 2.5 over a
// distance of 10 gives 0, 2, 4, 6, 8. Below a distance of 1 the loop does not run, which leaves
// the list empty and avoids dividing by zero.
std::vector<engine::Vec2> ScribbleUtil::interpolate(engine::Vec2 from, engine::Vec2 to, float step) const {
    std::vector<engine::Vec2> points;
    float distance = from.distance(to);
    // A step under one point would never advance.
    float advance = std::max(step, 1.0f);
    for (float i = 0; i < std::trunc(distance); i = std::trunc(i + advance)) {
        points.push_back(from + (to - from) * (i / distance));
    }
    return points;
}

engine::Color4B ScribbleUtil::getColor(const engine::Image* image, engine::Vec2 p) const {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return {};
    // Rows count down from the top: in a picture 100 high, y 30 reads row 70, and y 0 gives 100,
    // clamped to 99. The data must have four bytes a pixel.
    int row = std::clamp(static_cast<int>(image->getHeight() - p.y), 0, image->getHeight() - 1);
    int column = std::clamp(static_cast<int>(p.x), 0, image->getWidth() - 1);
    const uint8_t* pixel = image->getData() + (static_cast<std::size_t>(row) * image->getWidth() + column) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

int ScribbleUtil::getCurrentTimeByMicroseconds() const {
    timeval now{};
    gettimeofday(&now, nullptr);
    // Widened first, since the product would overflow a 32-bit tv_sec. The cut to 32 bits can make
    // the result negative.
    int64_t milliseconds = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
    return static_cast<int>(static_cast<uint32_t>(milliseconds));
}

engine::Ptr<engine::Image> ScribbleUtil::getImage(engine::Sprite* sprite) const {
    if (!sprite) return nullptr;
    engine::Size size = sprite->getContentSize();
    auto* canvas = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return nullptr;
    sprite->setPosition(size.width / 2, size.height / 2);
    canvas->begin();
    canvas->drawNode(sprite);
    canvas->end();
    return canvas->newImage();
}

}  // namespace scribble
