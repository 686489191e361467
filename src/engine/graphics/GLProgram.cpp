/*
 * Fronts a shared LinkedProgram: init obtains one for a source pair, and the getters answer from
 * it, or with 0 and -1 while there is none.
 */
#include "engine/graphics/GLProgram.h"

#include "engine/graphics/LinkedProgram.h"

namespace engine {

GLProgram::GLProgram() = default;
GLProgram::~GLProgram() = default;

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    if (program->initWithByteArrays(vertexSource, fragmentSource)) {
        program->autorelease();
        return program;
    }
    // A failed object never reaches the autorelease pool, so its first reference is dropped here.
    program->release();
    return nullptr;
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) return false;
    linked_ = LinkedProgram::obtain(vertexSource, fragmentSource);
    return linked_ != nullptr;
}

unsigned GLProgram::getProgram() const {
    return linked_ ? linked_->name() : 0;
}

int GLProgram::getUniformLocation(const std::string& name) const {
    if (!linked_) return -1;
    // These two names have accessors of their own on the linked program; the others are searched
    // for.
    if (name == kUniformMVPMatrix) return linked_->mvpLocation();
    if (name == kUniformSampler) return linked_->samplerLocation();
    const LinkedProgram::Uniform* uniform = linked_->findUniform(name);
    return uniform ? uniform->location : -1;
}

}  // namespace engine
