#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
// Where this fragment lies from the pattern image's top-left corner, in pixels; the target image is laid there too.
varying vec2 v_dabTexel;

uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_alpha_value_brush;
uniform float f_tolerance;
uniform int anti_aliasing_brush;

// Eight-bit channels are not exact in floats: one step apart must still count as within one step.
const float kRounding = 0.0001;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec4 pattern = texture2D(s_texture_pattern, v_dabTexel / v_texSize_pattern);
    float tolerance = max(1.0 / 255.0, f_tolerance) + kRounding;
    if (any(greaterThan(abs(pattern.rgb - v_pattern_color.rgb * pattern.a), vec3(tolerance)))) discard;
    if (pattern.a == 0.0) discard;
    vec4 colour = v_color_target;
    if (v_taret_type_color == 0) colour = texture2D(s_texture_target, clamp(v_dabTexel / v_texSize_target, 0.0, 1.0));
    if (anti_aliasing_brush == 1) colour *= brush.a;
    gl_FragColor = colour * pattern.a * v_fragmentColor;
}
