#pragma once

namespace scribble::shaders {

// The sources of the brush programs, embedded from the .glsl files of this folder by the build.
extern const char* const ScribbleShader_vert;
extern const char* const ScribbleShader_frag;
extern const char* const ScribbleShapeShader_frag;
extern const char* const ScribblePatternShader_frag;
extern const char* const Coloring_frag;

}  // namespace scribble::shaders
