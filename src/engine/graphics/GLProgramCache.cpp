/*
 * Maps names to shader programs and to one shared GLProgramState per name, both made on request.
 * getProgramState() goes through getGLProgram(), which falls back on a table of built-in sources,
 * so even a plain lookup may build a program and needs the GL context current.
 */
#include "engine/graphics/GLProgramCache.h"

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShaderSources.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
struct Builtin {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// Names must stay unique here, because buildBuiltin() stops at the first match.
const Builtin kBuiltins[] = {
    {GLProgram::kShaderPositionTextureColor, ShaderSources::kPositionTextureColorVert,
     ShaderSources::kPositionTextureColorFrag},
    {GLProgram::kShaderPositionColor, ShaderSources::kPositionColorVert, ShaderSources::kPositionColorFrag},
    {GLProgram::kShaderPositionTextureColorAlphaTest, ShaderSources::kPositionTextureColorVert,
     ShaderSources::kAlphaTestFrag},
    {GLProgram::kShaderPositionTextureGrey, ShaderSources::kPositionTextureColorVert, ShaderSources::kGreyFrag},
    {GLProgram::kShaderPositionTexture, ShaderSources::kPositionTextureColorVert, ShaderSources::kPositionTextureFrag},
};
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    return renderer ? renderer->getProgramCache() : nullptr;
}

GLProgramCache::GLProgramCache(Renderer& renderer) : renderer_(renderer) {}

GLProgramCache::~GLProgramCache() = default;

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    // The map is searched before the table, so a program added under a built-in name wins. Once it
    // is removed, the next request builds the built-in one again.
    if (auto it = programs_.find(name); it != programs_.end()) return it->second;
    return buildBuiltin(name);
}

GLProgram* GLProgramCache::buildBuiltin(const std::string& name) {
    for (const auto& builtin : kBuiltins) {
        if (name != builtin.name) continue;
        GLProgram* program = GLProgram::createWithByteArrays(builtin.vertex, builtin.fragment);
        // A failed build is not stored, so each later request tries again.
        if (program) programs_[name] = program;
        return program;
    }
    return nullptr;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    programs_[name] = program;
    // The old state holds the replaced program; left in place, getProgramState() would go on
    // returning it.
    states_.erase(name);
}

void GLProgramCache::removeGLProgram(const std::string& name) {
    programs_.erase(name);
    states_.erase(name);
}

GLProgramState* GLProgramCache::getProgramState(const std::string& name) {
    if (auto it = states_.find(name); it != states_.end()) return it->second;
    GLProgram* program = getGLProgram(name);
    GLProgramState* state = program ? GLProgramState::create(program) : nullptr;
    if (state) states_[name] = state;
    return state;
}

void GLProgramCache::preload() {
    // Each row is warmed up with two blend functions, so five rows give ten calls. The states stay
    // in the map, and later lookups return the same objects.
    for (const auto& builtin : kBuiltins) {
        GLProgramState* state = getProgramState(builtin.name);
        renderer_.warmUp(state, BlendFunc::ALPHA_PREMULTIPLIED);
        renderer_.warmUp(state, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

void GLProgramCache::clear() {
    states_.clear();
    programs_.clear();
}

}  // namespace engine
