/*
 * Paints a whole area with one tap by drawing the template sprite into a canvas through a shader
 * that is told the tapped colour. init() loads the pictures, makes the canvas and sets the
 * program; useTemplatePicture() then supplies the image that taps are looked up in and the table
 * of area bounds from getShapeBounds(). A tap runs from listenForTaps() through coloring() to
 * drawTemplate(). Without a template, its image or a canvas, coloring() returns false.
 */
#include "scribble/ColoringNode.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderSources.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "scribble/ScribbleUtil.h"
#include "scribble/shaders/ShaderTexts.h"

namespace scribble {

namespace {
constexpr const char* kProgramName = "Coloring.frag";
// The canvas takes the lower level and the line art the upper one, so fills do not cover the
// lines. The template is drawn into the canvas and is not added as a child here.
constexpr int kTemplateZ = 0, kLineFrameZ = 2;
// Equals the step between neighbouring palette values in Pattern, so the blocks for reds 10 and 15
// cover 8 to 12 and 13 to 17 and do not overlap.
constexpr int kBlock = 5;
constexpr engine::Texture2D::TexParams kExact{engine::Texture2D::kNearest, engine::Texture2D::kNearest,
                                              engine::Texture2D::kClampToEdge, engine::Texture2D::kClampToEdge};

// The pixel's bytes in memory order, read as a little-endian word, as the areas have always been sorted.
uint32_t keyOf(const uint8_t* pixel) {
    return static_cast<uint32_t>(pixel[0]) | static_cast<uint32_t>(pixel[1]) << 8 |
           static_cast<uint32_t>(pixel[2]) << 16 | static_cast<uint32_t>(pixel[3]) << 24;
}

// Integer division rounds down: column 99 of 200 gives 99 * 255 / 200 = 126, and the last column,
// 199, gives 253, so the result stays below 255 and fits a byte.
uint8_t share(int value, int side) {
    return static_cast<uint8_t>(value * 255 / side);
}
}  // namespace

ColoringNode::ColoringNode() = default;

ColoringNode::~ColoringNode() = default;

ColoringNode* ColoringNode::create(const std::string& templatePath, const std::string& lineFramePath) {
    return adopt(new (std::nothrow) ColoringNode(), templatePath, lineFramePath);
}

bool ColoringNode::init(const std::string& templatePath, const std::string& lineFramePath) {
    if (!Node::init()) return false;
    engine::Sprite* shape = engine::Sprite::create(templatePath);
    engine::Sprite* lines = engine::Sprite::create(lineFramePath);
    if (!shape || !lines) {
        ENGINE_WARN("colouring pictures %s, %s do not load", templatePath.c_str(), lineFramePath.c_str());
        return false;
    }
    setTemplate(shape);
    engine::Size size = shape->getContentSize();
    setContentSize(size);
    shape->setPosition(size.width / 2, size.height / 2);
    lineFrame_ = lines;
    addChild(lines, kLineFrameZ);
    lines->setPosition(size.width / 2, size.height / 2);
    initCanvas(size);
    initRenderPara();
    uploadRenderPara();
    // Comes last, since useTemplatePicture() writes its uniforms to the program that
    // uploadRenderPara() has just set. It is virtual, and ColoringLineFrameNode leaves the image
    // unset at this point.
    initPattern(templatePath);
    return true;
}

void ColoringNode::initCanvas(const engine::Size& size) {
    canvas_ = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas_) return;
    canvas_->setPosition(size.width / 2, size.height / 2);
    addChild(canvas_, kTemplateZ);
    canvas_->getTexture()->setAntiAliasTexParameters();
    canvas_->begin();
    canvas_->end();
}

void ColoringNode::initRenderPara() {}

void ColoringNode::uploadRenderPara() {
    setBrushShader();
}

void ColoringNode::setTemplate(engine::Sprite* sprite) {
    template_ = sprite;
}

engine::GLProgramState* ColoringNode::programState() const {
    return template_ ? template_->getGLProgramState() : nullptr;
}

void ColoringNode::setBrushShader() {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    if (!util || !template_) return;
    std::string name = util->createUniqueGLProgramName(kProgramName, this);
    engine::GLProgram* program =
        util->loadGLProgram(engine::ShaderSources::kPositionTextureColorVert, shaders::Coloring_frag, name);
    if (!program || (programState() && programState()->getGLProgram() == program)) return;
    util->setGLProgram(template_.get(), program);
}

void ColoringNode::setCanvas(engine::RenderTexture* canvas) {
    canvas_ = canvas;
}

void ColoringNode::useTemplatePicture(engine::Image* image) {
    engine::GLProgramState* state = programState();
    if (!state) return;
    state->setUniformTexture("s_texture_shape", template_->getTexture());
    const engine::Size& size = template_->getContentSize();
    state->setUniformVec2("v_texture_shape_size", {size.width, size.height});
    templateImage_ = image;
    shapeBounds_ = getShapeBounds(image);
    state->setUniformTexture("s_texture_shape_bounds", shapeBounds_.get());
}

void ColoringNode::initPattern(const std::string& templatePath) {
    useTemplatePicture(engine::Image::load(templatePath).get());
}

// The mode is remembered without a template too, but only an existing template's program receives
// it, so the call belongs after uploadRenderPara(), as in FillNode.
void ColoringNode::setColoringMode(ColoringMode mode) {
    coloringMode_ = mode;
    if (engine::GLProgramState* state = programState()) state->setUniformInt("i_color_model", mode);
}

void ColoringNode::setStartColor(engine::Color4B colour) {
    startColor_ = colour;
    if (engine::GLProgramState* state = programState()) state->setUniformVec4("v_start_color", engine::Color4F(colour));
}

bool ColoringNode::coloring(engine::Vec2 worldPoint) {
    if (!templateImage_ || !programState() || !canvas_) return false;
    engine::Vec2 q = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    if (q.x < 0 || q.y < 0 || q.x > size.width || q.y > size.height) return false;
    engine::Color4B colour = ScribbleUtil::getInstance()->getColor(templateImage_.get(), q);
    // A second tap in a row on the same area draws nothing and is not claimed. touchedColor_
    // begins as opaque black, so a first tap on a black line is refused as well.
    if (colour == touchedColor_) return false;
    touchedColor_ = colour;
    programState()->setUniformVec4("v_touched_color", engine::Color4F(colour));
    drawTemplate();
    return true;
}

void ColoringNode::drawTemplate() {
    // Nearest sampling keeps each texel's colour exact; blending at a border would give colours
    // that belong to neither area. Set at each draw because the template's texture can be
    // replaced.
    template_->getTexture()->setTexParameters(kExact);
    canvas_->begin();
    canvas_->drawNode(template_.get());
    canvas_->end();
}

bool ColoringNode::insideLineframe(engine::Vec2 worldPoint) const {
    if (!templateImage_) return false;
    ScribbleUtil* util = ScribbleUtil::getInstance();
    engine::Color4B colour = util->getColor(templateImage_.get(), convertToNodeSpace(worldPoint));
    auto w = static_cast<float>(templateImage_->getWidth()), h = static_cast<float>(templateImage_->getHeight());
    // The four corners stand for the background, so an area that reaches one of them counts as
    // outside throughout.
    for (engine::Vec2 corner : {engine::Vec2{0, h}, engine::Vec2{0, 0}, engine::Vec2{w, h}, engine::Vec2{w, 0}}) {
        if (util->getColor(templateImage_.get(), corner) == colour) return false;
    }
    return true;
}

void ColoringNode::drawLineFrame() {
    engine::GLProgramState* state = programState();
    if (!state || !canvas_) return;
    state->setUniformVec4("v_touched_color", engine::Color4F(0, 0, 0, 1));
    state->setUniformInt("i_need_coloring_black_target", 1);
    drawTemplate();
    // Back to 0, or later taps would draw with the black target still enabled.
    state->setUniformInt("i_need_coloring_black_target", 0);
}

void ColoringNode::reset() {
    if (canvas_) canvas_->clear(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
}

// One pass over the pixels grows a box for each distinct colour; a second step writes the boxes
// into the table, red picking the column and green the row. Blue is no part of the address: of
// areas that share red and green, the one with the larger key is written last and stays.
engine::Texture2D* ColoringNode::getShapeBounds(const engine::Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return nullptr;
    const int width = image->getWidth(), height = image->getHeight();
    std::map<uint32_t, ColoringArea> areas;
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = image->getData() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, pixel += 4) {
            auto [it, fresh] = areas.try_emplace(keyOf(pixel), ColoringArea{x, x, y, y});
            if (fresh) continue;
            ColoringArea& area = it->second;
            area.minX = std::min(area.minX, x);
            area.maxX = std::max(area.maxX, x);
            area.minY = std::min(area.minY, y);
            area.maxY = std::max(area.maxY, y);
        }
    }
    std::vector<uint8_t> bounds(static_cast<std::size_t>(kBoundsSide) * kBoundsSide * 4, 0);
    for (const auto& [key, area] : areas) {
        const int red = static_cast<int>(key & 0xff), green = static_cast<int>(key >> 8 & 0xff);
        // Red and green hold the first and last column, blue and alpha the first and last row.
        const uint8_t value[4] = {share(area.minX, width), share(area.maxX, width), share(area.minY, height),
                                  share(area.maxY, height)};
        // Clipped to the lookup: a white area's block would reach past its edge.
        for (int by = std::max(green - 2, 0); by < std::min(std::max(green - 2, 0) + kBlock, kBoundsSide); ++by) {
            // Two cells either side of the value: red 100 fills columns 98 to 102. Red 0 starts at
            // 0 and still fills five cells, while red 255 fills only 253 to 255.
            for (int bx = std::max(red - 2, 0); bx < std::min(std::max(red - 2, 0) + kBlock, kBoundsSide); ++bx) {
                std::copy(value, value + 4, bounds.begin() + (static_cast<std::ptrdiff_t>(by) * kBoundsSide + bx) * 4);
            }
        }
    }
    engine::Texture2D* texture = engine::Texture2D::create();
    if (!texture->initWithData(bounds.data(), bounds.size(), engine::Texture2D::PixelFormat::RGBA8888, kBoundsSide,
                               kBoundsSide)) {
        return nullptr;
    }
    // Filtering would mix the bounds of neighbouring blocks.
    texture->setTexParameters(kExact);
    return texture;
}

void ColoringNode::listenForTaps(std::function<bool()> ignoreOutside) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, ignoreOutside](engine::Touch* touch, engine::Event*) {
        // The setting is asked first, so the corner lookups are skipped when it is off.
        if (ignoreOutside() && !insideLineframe(touch->getLocation())) return false;
        return coloring(touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

}  // namespace scribble
