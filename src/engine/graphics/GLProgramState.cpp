/*
 * Keeps values for the uniforms of one linked program in memory and sends them to GL in apply().
 * init() makes one entry per uniform with its location and type, and the setters find an entry by
 * name and change only that entry. apply() picks the GL call by the stored type, not by the setter
 * that was used. Setters therefore need no program in use, while apply() does.
 */
#include "engine/graphics/GLProgramState.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/LinkedProgram.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

namespace {
constexpr int kTextureUnits = 8;  // the least GL ES 2 promises a fragment shader
}

GLProgramState::GLProgramState() = default;
GLProgramState::~GLProgramState() = default;

GLProgramState* GLProgramState::create(GLProgram* program) {
    auto* state = new GLProgramState();
    if (state->init(program)) {
        state->autorelease();
        return state;
    }
    state->release();
    return nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    return cache ? cache->getProgramState(name) : nullptr;
}

bool GLProgramState::init(GLProgram* program) {
    // Refusing an unlinked program here lets find() use program_ and its linked program without
    // checks.
    if (!program || !program->linked()) return false;
    program_ = program;
    for (const auto& uniform : program->linked()->uniforms()) {
        Value value;
        value.location = uniform.location;
        value.type = uniform.type;
        values_.push_back(value);
    }
    return true;
}

GLProgramState::Value* GLProgramState::find(const std::string& name) {
    // Entries carry no name, so the name is first resolved to a location and the entry is found by
    // that.
    const LinkedProgram::Uniform* uniform = program_->linked()->findUniform(name);
    if (!uniform) return nullptr;
    auto it =
        std::find_if(values_.begin(), values_.end(), [&](const Value& v) { return v.location == uniform->location; });
    return it == values_.end() ? nullptr : &*it;
}

void GLProgramState::setFloats(const std::string& name, const float* values, int count) {
    Value* value = find(name);
    if (!value) return;
    // The count must not exceed the 16 floats of a Value; callers here pass 1 to 4, or 16. It is
    // not compared with the uniform's type: setUniformFloat() on a vec4 changes x and leaves the
    // other three as they were.
    std::copy(values, values + count, value->floats);
    // The integer copy lets a float setter serve int and bool uniforms, cut towards zero: 2.7 is
    // sent as 2. It stops at four, the size of ints.
    for (int i = 0; i < std::min(count, 4); ++i) value->ints[i] = static_cast<int>(values[i]);
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    Value* v = find(name);
    if (!v) return;
    v->ints[0] = value;
    // Filling both forms lets apply() send the value to a float uniform too: 3 goes out as 3.0.
    v->floats[0] = static_cast<float>(value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    setFloats(name, &value, 1);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    float values[2] = {value.x, value.y};
    setFloats(name, values, 2);
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    float values[3] = {x, y, z};
    setFloats(name, values, 3);
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    float values[4] = {x, y, z, w};
    setFloats(name, values, 4);
}

void GLProgramState::setUniformVec4(const std::string& name, const Color4F& value) {
    setUniformVec4(name, value.r, value.g, value.b, value.a);
}

void GLProgramState::setUniformMat4(const std::string& name, const float* matrix) {
    // A null matrix leaves the earlier value in place.
    if (matrix) setFloats(name, matrix, 16);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    Value* value = find(name);
    if (!value) return;
    // Unit 0 means none assigned yet. A sampler keeps its unit on later calls, so swapping
    // textures uses up no more of them. Units 1 to 7 are handed out in order of first use, and an
    // eighth sampler is ignored.
    if (value->unit == 0) {
        if (nextUnit_ >= kTextureUnits) return;
        value->unit = nextUnit_++;
    }
    value->texture = texture;
    value->ints[0] = value->unit;
}

void GLProgramState::apply() const {
    bool boundUnits = false;
    for (const auto& v : values_) {
        switch (v.type) {
            case GL_FLOAT:
                glUniform1fv(v.location, 1, v.floats);
                break;
            case GL_FLOAT_VEC2:
                glUniform2fv(v.location, 1, v.floats);
                break;
            case GL_FLOAT_VEC3:
                glUniform3fv(v.location, 1, v.floats);
                break;
            case GL_FLOAT_VEC4:
                glUniform4fv(v.location, 1, v.floats);
                break;
            case GL_FLOAT_MAT2:
                // GL ES 2 accepts only GL_FALSE for the transpose argument, so matrices must
                // already be column-major.
                glUniformMatrix2fv(v.location, 1, GL_FALSE, v.floats);
                break;
            case GL_FLOAT_MAT3:
                glUniformMatrix3fv(v.location, 1, GL_FALSE, v.floats);
                break;
            case GL_FLOAT_MAT4:
                glUniformMatrix4fv(v.location, 1, GL_FALSE, v.floats);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1iv(v.location, 1, v.ints);
                break;
            case GL_INT_VEC2:
            case GL_BOOL_VEC2:
                glUniform2iv(v.location, 1, v.ints);
                break;
            case GL_INT_VEC3:
            case GL_BOOL_VEC3:
                glUniform3iv(v.location, 1, v.ints);
                break;
            case GL_INT_VEC4:
            case GL_BOOL_VEC4:
                glUniform4iv(v.location, 1, v.ints);
                break;
            case GL_SAMPLER_2D:
            case GL_SAMPLER_CUBE:
                // A sampler that was never given a texture still has unit 0 and so reads the
                // texture being drawn. One set to null keeps its unit, with texture 0 bound there.
                glUniform1i(v.location, v.unit);
                if (v.unit > 0) {
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(v.unit));
                    glBindTexture(GL_TEXTURE_2D, v.texture ? v.texture->getName() : 0);
                    boundUnits = true;
                }
                break;
            default:
                break;
        }
    }
    // Later binds that expect unit 0 would otherwise land on the last unit used above.
    if (boundUnits) glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
