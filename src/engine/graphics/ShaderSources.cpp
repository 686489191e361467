/*
 * Holds the GLSL ES text of the built-in programs: two vertex shaders and the fragment shaders
 * that go with them. Values pass from one to the other through varyings matched by name and type,
 * so a rename on one side only stops a program from linking. Fragment shaders that sample
 * u_texture need v_texCoord, which kPositionColorVert does not write.
 */
#include "engine/graphics/ShaderSources.h"

namespace engine {

const char* const ShaderSources::kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const ShaderSources::kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_mvpMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// GLSL ES gives floats no default precision in a fragment shader, so without the precision line it
// would not compile.
const char* const ShaderSources::kPositionTextureColorFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The same as the above when every colour is white, and a multiply less for each pixel on software GL.
const char* const ShaderSources::kPositionTextureFrag = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

const char* const ShaderSources::kPositionColorFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

const char* const ShaderSources::kAlphaTestFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 colour = texture2D(u_texture, v_texCoord);
    if (colour.a <= u_alphaThreshold) discard;
    gl_FragColor = v_fragmentColor * colour;
}
)";

// Premultiplied grey stays premultiplied: the weights sum to 1.
const char* const ShaderSources::kGreyFrag = R"(
precision mediump float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 colour = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, colour.a);
}
)";

}  // namespace engine
