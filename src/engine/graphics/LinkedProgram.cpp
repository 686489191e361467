/*
 * Compiles and links shader programs and shares each one among callers that pass the same sources
 * in the same GL context. obtain looks in a process-wide registry of weak references; on a miss,
 * link compiles both shaders, fixes the attribute slots and links, and readUniforms then records
 * the uniforms. The callers' shared pointers own the program, and when the last one goes the
 * destructor deletes the GL object. A GL context must be current for obtain to build or find
 * anything.
 */
#include "engine/graphics/LinkedProgram.h"

#include <GLES2/gl2.h>

#include <cctype>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/graphics/GLContextLife.h"
#include "engine/graphics/GLProgram.h"

namespace engine {

namespace {
using Registry = std::unordered_map<std::string, std::weak_ptr<LinkedProgram>>;

Registry& registry() {
    static auto* programs = new Registry();  // never destroyed: nothing may touch it after the engine is gone
    return *programs;
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the closing null in this length, so 1 means an empty log. It is cut off again
    // below: a length of 12 gives 11 characters.
    if (length <= 1) return "";
    std::string log(static_cast<std::size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    log.resize(static_cast<std::size_t>(length - 1));
    return log;
}

// Asking for ES 2 here gets an ES 3 context, which would compile a newer shading language that a phone's
// ES 2 refuses: only GLSL ES 1.00 gets in, said or left unsaid.
bool isGlslEs100(const std::string& source) {
    std::size_t at = source.find("#version");
    if (at == std::string::npos) return true;
    std::size_t number = source.find_first_not_of(" \t", at + std::strlen("#version"));
    if (number == std::string::npos || source.compare(number, 3, "100") != 0) return false;
    // The number must end here: "100" followed by a newline passes, "1000" does not. "300 es" has
    // already failed the comparison above.
    return number + 3 == source.size() || std::isspace(static_cast<unsigned char>(source[number + 3]));
}

GLuint compile(GLenum kind, const std::string& source) {
    const char* what = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
    if (!isGlslEs100(source)) {
        ENGINE_ERROR("%s shader is not GLSL ES 1.00, which is all OpenGL ES 2 takes", what);
        return 0;
    }
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object, so it is read before the shader is deleted.
        ENGINE_ERROR("%s shader does not compile: %s", what, infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

std::shared_ptr<LinkedProgram> LinkedProgram::obtain(const std::string& vertexSource,
                                                     const std::string& fragmentSource) {
    uint32_t context = GLContextLife::current();
    if (context == 0) {
        ENGINE_WARN("no GL context to build a shader program in");
        return nullptr;
    }
    std::string key = vertexSource;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab" +
    // "c" and "a" + "bc".
    key += '\0';
    key += fragmentSource;
    Registry& programs = registry();
    if (auto it = programs.find(key); it != programs.end()) {
        std::shared_ptr<LinkedProgram> existing = it->second.lock();
        // The lock gives null once the last owner has let go. A program from another context is
        // passed over too, because its GL name means nothing in this one.
        if (existing && existing->context_ == context) return existing;
    }
    std::shared_ptr<LinkedProgram> program(new LinkedProgram());
    if (!program->link(vertexSource, fragmentSource)) return nullptr;
    // Replaces an expired entry or one from an earlier context. A failed link is not stored, so
    // the next call with these sources tries again.
    programs[key] = program;
    return program;
}

LinkedProgram::~LinkedProgram() {
    // Once the context has gone its program went with it, and the same number could name a
    // different program in a newer context.
    if (name_ && GLContextLife::isAlive(context_)) glDeleteProgram(name_);
}

bool LinkedProgram::link(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    // The fragment shader is compiled only if the vertex shader was, so a zero here stands for
    // either failure.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return false;
    }
    name_ = glCreateProgram();
    context_ = GLContextLife::current();
    glAttachShader(name_, vertex);
    glAttachShader(name_, fragment);
    // Attribute bindings take effect only at linking, so they must come before glLinkProgram. They
    // give the three attributes the same slots in every program built here.
    glBindAttribLocation(name_, GLProgram::kAttributeIndexPosition, GLProgram::kAttributePosition);
    glBindAttribLocation(name_, GLProgram::kAttributeIndexColor, GLProgram::kAttributeColor);
    glBindAttribLocation(name_, GLProgram::kAttributeIndexTexCoord, GLProgram::kAttributeTexCoord);
    glLinkProgram(name_);
    // An attached shader is only marked for deletion and goes when the program does, so this is
    // right whether or not the link worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &ok);
    if (!ok) {
        ENGINE_ERROR("shader program does not link: %s", infoLog(name_, true).c_str());
        glDeleteProgram(name_);
        // Keeps the destructor from deleting the same name a second time.
        name_ = 0;
        return false;
    }
    readUniforms();
    return true;
}

void LinkedProgram::readUniforms() {
    GLint count = 0, longest = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(name_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::string buffer(static_cast<std::size_t>(longest + 1), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, static_cast<GLuint>(i), longest + 1, &length, &size, &type, buffer.data());
        std::string uniformName(buffer.data(), static_cast<std::size_t>(length));
        // Arrays are listed as "name[0]"; the game sets their first element by the plain name.
        if (auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
        int location = glGetUniformLocation(name_, uniformName.c_str());
        // Built-in uniforms such as gl_DepthRange can be listed as active but have no location.
        if (location < 0) continue;
        // The matrix and the sampler get fields of their own and stay out of uniforms_, so
        // findUniform gives null for both.
        if (uniformName == GLProgram::kUniformMVPMatrix) {
            mvpLocation_ = location;
        } else if (uniformName == GLProgram::kUniformSampler) {
            samplerLocation_ = location;
        } else {
            uniforms_.push_back({uniformName, location, type});
        }
    }
}

// The pointer is good for as long as the program lives, since uniforms_ is filled during linking
// and not changed afterwards.
const LinkedProgram::Uniform* LinkedProgram::findUniform(const std::string& name) const {
    if (name == GLProgram::kUniformMVPMatrix || name == GLProgram::kUniformSampler) return nullptr;
    for (const auto& uniform : uniforms_) {
        if (uniform.name == name) return &uniform;
    }
    return nullptr;
}

}  // namespace engine
