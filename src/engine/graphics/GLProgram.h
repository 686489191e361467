#pragma once

#include <memory>
#include <string>

#include "engine/core/Ptr.h"

namespace engine {

class LinkedProgram;

// A shader program made from a vertex and a fragment source. Attributes and uniforms follow our naming:
// a_position (vec4, of which x and y are given), a_color, a_texCoord; u_mvpMatrix, which maps world points to
// the target, and u_texture, the sampler of the texture being drawn. Objects with the same sources share
// one linked GL program; uniform values live in a GLProgramState, not here.
class GLProgram : public Ref {
public:
    static constexpr const char* kAttributePosition = "a_position";
    static constexpr const char* kAttributeColor = "a_color";
    static constexpr const char* kAttributeTexCoord = "a_texCoord";
    static constexpr const char* kUniformMVPMatrix = "u_mvpMatrix";
    static constexpr const char* kUniformSampler = "u_texture";
    static constexpr const char* kUniformAlphaThreshold = "u_alphaThreshold";
    static constexpr unsigned kAttributeIndexPosition = 0;
    static constexpr unsigned kAttributeIndexColor = 1;
    static constexpr unsigned kAttributeIndexTexCoord = 2;

    // The built-in programs, by their names in the program cache.
    static constexpr const char* kShaderPositionTextureColor = "position_texture_color";
    static constexpr const char* kShaderPositionColor = "position_color";
    static constexpr const char* kShaderPositionTextureColorAlphaTest = "position_texture_color_alpha_test";
    static constexpr const char* kShaderPositionTextureGrey = "position_texture_grey";
    // The picture as it is, for what is drawn in plain white: the renderer's choice, never a node's.
    static constexpr const char* kShaderPositionTexture = "position_texture";

    // Null, with the compile or link log in the log, when the sources do not build.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);

    // The GL program name; 0 before a successful init.
    unsigned getProgram() const;
    // -1 for a name the program does not use.
    int getUniformLocation(const std::string& name) const;
    const LinkedProgram* linked() const { return linked_.get(); }

protected:
    GLProgram();
    ~GLProgram() override;

private:
    std::shared_ptr<LinkedProgram> linked_;
};

}  // namespace engine
