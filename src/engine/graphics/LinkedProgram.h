#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One linked GL program, shared by every program object made from the same two sources.
class LinkedProgram {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;  // the GL type, as a plain number
    };

    // The program of these sources, linking it on first use; null (the info log logged) when it fails.
    static std::shared_ptr<LinkedProgram> obtain(const std::string& vertexSource, const std::string& fragmentSource);

    LinkedProgram(const LinkedProgram&) = delete;
    LinkedProgram& operator=(const LinkedProgram&) = delete;
    ~LinkedProgram();

    unsigned name() const { return name_; }
    uint32_t context() const { return context_; }
    const std::vector<Uniform>& uniforms() const { return uniforms_; }
    const Uniform* findUniform(const std::string& name) const;
    int mvpLocation() const { return mvpLocation_; }
    int samplerLocation() const { return samplerLocation_; }

private:
    LinkedProgram() = default;
    bool link(const std::string& vertexSource, const std::string& fragmentSource);
    void readUniforms();

    unsigned name_ = 0;
    uint32_t context_ = 0;
    std::vector<Uniform> uniforms_;
    int mvpLocation_ = -1;
    int samplerLocation_ = -1;
};

}  // namespace engine
