#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

class GLProgram;
class Texture2D;

// A program with uniform values of its own. Every uniform the program uses starts at 0 and is sent each time
// the state is drawn with, so two states of one shared GL program never see each other's values.
// A name the program does not use is ignored. The renderer sets u_mvpMatrix and u_texture itself.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // The state the program cache shares for a program of that name (a built-in one, or one added).
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return program_.get(); }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformVec4(const std::string& name, const Color4F& value);
    // Column-major, as GL takes it.
    void setUniformMat4(const std::string& name, const float* matrix);
    // Bound to a texture unit of its own (unit 0 is the texture being drawn).
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // Sends every value; the renderer calls this with the program in use.
    void apply() const;

protected:
    GLProgramState();
    ~GLProgramState() override;

private:
    struct Value {
        int location = -1;
        unsigned type = 0;
        float floats[16] = {};
        int ints[4] = {};
        Ptr<Texture2D> texture;
        int unit = 0;
    };
    bool init(GLProgram* program);
    Value* find(const std::string& name);
    void setFloats(const std::string& name, const float* values, int count);

    Ptr<GLProgram> program_;
    std::vector<Value> values_;
    int nextUnit_ = 1;
};

}  // namespace engine
