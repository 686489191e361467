/*
 * Stamps a brush sprite at many places on a canvas in one pass of the renderer. paint works out
 * the vertices and indices from the brush as it stands and puts them in a Pass with the brush's
 * state, texture and blend. It then queues draw between the canvas's begin and end. draw works
 * from the Pass and not from the brush, which may have moved on by the time the renderer runs the
 * command.
 */
#include "scribble/shaders/DabPass.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/LinkedProgram.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"

namespace scribble::shaders {

namespace {
constexpr const char* kAttributeDabCorner = "a_dabCorner";
// Two triangles over corners stored as top left, bottom left, top right, bottom right; they share
// the edge from bottom left to top right.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 3, 2, 1};
// Dabs one draw can index with 16-bit indices; a longer list goes in several draws of the same pass.
constexpr std::size_t kDabsPerDraw = 65536 / 4;

struct DabVertex {
    engine::Vec2 position;
    engine::Color4B color;
    engine::Vec2 texCoord;
    engine::Vec2 dabCorner;
};

// The Ptr members keep state and texture alive until the draw. The state is the brush's own
// object, not a copy, so a uniform changed on it before the draw counts for this pass too.
struct Pass {
    std::vector<DabVertex> vertices;
    std::vector<uint16_t> indices;
    engine::Ptr<engine::GLProgramState> state;
    engine::Ptr<engine::Texture2D> texture;
    engine::BlendFunc blend;
    engine::Size size;
};

// The colour the sprite would give its corners if it were drawn.
engine::Color4B vertexColour(const engine::Sprite& brush) {
    uint8_t opacity = brush.getDisplayedOpacity();
    engine::Color4B colour{brush.getDisplayedColor(), opacity};
    // Colours are premultiplied here: red 200 at opacity 128 becomes 100.
    if (brush.isOpacityModifyRGB()) {
        colour.r = static_cast<uint8_t>(colour.r * opacity / 255);
        colour.g = static_cast<uint8_t>(colour.g * opacity / 255);
        colour.b = static_cast<uint8_t>(colour.b * opacity / 255);
    }
    return colour;
}

std::vector<DabVertex> dabVertices(const engine::Sprite& brush, const std::vector<Dab>& dabs) {
    const engine::Quad2D& quad = brush.getQuad();
    const engine::Vertex2D* corners[4] = {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight};
    engine::AffineTransform placed = brush.getNodeToParentTransform();
    engine::Vec2 origin = brush.getPosition();
    engine::Color4B colour = vertexColour(brush);
    std::vector<DabVertex> vertices;
    vertices.reserve(dabs.size() * 4);
    for (const Dab& dab : dabs) {
        // placed already includes the brush's position, so the difference alone is added: a brush
        // at x 100 with a corner at 90 has that corner at 120 for a dab at 130. Scale and turn
        // carry over, and the brush itself is not moved.
        engine::Vec2 shift = dab.position - origin;
        for (const engine::Vertex2D* v : corners) {
            // All four vertices carry the same dabCorner, so it interpolates to one value over the
            // whole dab.
            vertices.push_back({placed.apply(v->position) + shift, colour, v->texCoord, dab.targetCorner});
        }
    }
    return vertices;
}

// Dab 1 gets 4, 5, 6, 7, 6, 5. The largest index is 16383 * 4 + 3 = 65535, the last that fits 16
// bits, so one list of at most kDabsPerDraw dabs serves each draw.
std::vector<uint16_t> quadIndices(std::size_t dabs) {
    std::vector<uint16_t> indices;
    indices.reserve(std::min(dabs, kDabsPerDraw) * 6);
    for (std::size_t dab = 0; dab < std::min(dabs, kDabsPerDraw); ++dab) {
        for (uint16_t corner : kQuadIndices) indices.push_back(static_cast<uint16_t>(dab * 4 + corner));
    }
    return indices;
}

void useBlend(const engine::BlendFunc& blend) {
    if (blend.isDisabled()) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(blend.src, blend.dst);
}

// World points [0, w] x [0, h] onto the canvas, column-major, as the renderer maps a render texture.
void sendProjection(const engine::LinkedProgram& linked, const engine::Size& size) {
    if (linked.mvpLocation() < 0) return;
    float m[16] = {};
    // At width 512, x 0 maps to -1 and x 512 to 2 - 1 = 1, the ends of GL's clip range.
    m[0] = 2.0f / size.width;
    m[5] = 2.0f / size.height;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
    glUniformMatrix4fv(linked.mvpLocation(), 1, GL_FALSE, m);
}

void pointAttribute(GLint index, GLint size, GLenum type, GLboolean normalised, const void* data) {
    glEnableVertexAttribArray(static_cast<GLuint>(index));
    glVertexAttribPointer(static_cast<GLuint>(index), size, type, normalised, sizeof(DabVertex), data);
}

void draw(const Pass& pass) {
    const engine::LinkedProgram* linked = pass.state->getGLProgram()->linked();
    if (!linked || pass.vertices.empty()) return;
    glUseProgram(linked->name());
    pass.state->apply();
    if (linked->samplerLocation() >= 0) glUniform1i(linked->samplerLocation(), 0);
    sendProjection(*linked, pass.size);
    // Comes after apply(), so that unit 0 ends up with the brush's texture whatever the state
    // bound.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pass.texture->getName());
    useBlend(pass.blend);
    // Vertices and indices lie in client memory; with a buffer bound, GL would take their pointers
    // for offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    GLint corner = glGetAttribLocation(linked->name(), kAttributeDabCorner);
    std::size_t dabs = pass.vertices.size() / 4;
    // In order, each draw after the one before: the canvas blends them as one sequence.
    for (std::size_t firstDab = 0; firstDab < dabs; firstDab += kDabsPerDraw) {
        // The vertex pointers move on because the indices start at 0 in each draw: 40000 dabs go
        // as 16384, 16384 and 7232.
        const DabVertex* first = pass.vertices.data() + firstDab * 4;
        pointAttribute(engine::GLProgram::kAttributeIndexPosition, 2, GL_FLOAT, GL_FALSE, &first->position);
        pointAttribute(engine::GLProgram::kAttributeIndexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, &first->color);
        pointAttribute(engine::GLProgram::kAttributeIndexTexCoord, 2, GL_FLOAT, GL_FALSE, &first->texCoord);
        if (corner >= 0) pointAttribute(corner, 2, GL_FLOAT, GL_FALSE, &first->dabCorner);
        auto count = static_cast<GLsizei>(std::min(kDabsPerDraw, dabs - firstDab) * 6);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, pass.indices.data());
    }
    // Left enabled, this array would keep pointing into the pass's vertices, which go when the
    // pass does.
    if (corner > static_cast<GLint>(engine::GLProgram::kAttributeIndexTexCoord)) {
        glDisableVertexAttribArray(static_cast<GLuint>(corner));
    }
}
}  // namespace

void DabPass::paint(engine::RenderTexture* canvas, engine::Sprite* brush, const std::vector<Dab>& dabs) {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    if (!canvas || !brush || dabs.empty() || !renderer) return;
    if (!brush->isVisible() || !brush->getTexture() || !brush->getGLProgramState()) return;
    // Shared with the queued function, which outlives this call.
    auto pass = std::make_shared<Pass>();
    pass->vertices = dabVertices(*brush, dabs);
    pass->indices = quadIndices(dabs.size());
    pass->state = brush->getGLProgramState();
    pass->texture = brush->getTexture();
    pass->blend = brush->getBlendFunc();
    pass->size = {static_cast<float>(canvas->getPixelsWide()), static_cast<float>(canvas->getPixelsHigh())};
    canvas->begin();
    renderer->addCustom(0, [pass] { draw(*pass); });
    canvas->end();
}

unsigned takeGLError() {
    // Takes one pending error and clears it; zero means there was none.
    return glGetError();
}

}  // namespace scribble::shaders
