#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ptr.h"

namespace engine {

class GLProgram;
class GLProgramState;
class Renderer;

// Programs by name. The built-in ones are built on first use (or by preload). Adding under a name that is
// taken replaces that entry. Owned by the renderer: its programs live exactly as long as the GL context.
class GLProgramCache {
public:
    // The director's cache; null when the director has no renderer.
    static GLProgramCache* getInstance();

    explicit GLProgramCache(Renderer& renderer);
    ~GLProgramCache();
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    GLProgram* getGLProgram(const std::string& name);
    void addGLProgram(GLProgram* program, const std::string& name);
    void removeGLProgram(const std::string& name);
    // The state shared by everything drawn with that program and no state of its own.
    GLProgramState* getProgramState(const std::string& name);
    // Builds the built-in programs and draws once with each, so that the first real draw costs no shader
    // compilation: what a scene calls while it loads.
    void preload();
    void clear();

private:
    GLProgram* buildBuiltin(const std::string& name);

    Renderer& renderer_;
    std::unordered_map<std::string, Ptr<GLProgram>> programs_;
    std::unordered_map<std::string, Ptr<GLProgramState>> states_;
};

}  // namespace engine
