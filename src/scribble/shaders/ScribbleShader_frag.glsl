#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
// Where this fragment lies in the target image, in target pixels from its top-left corner.
varying vec2 v_dabTexel;

uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int v_solid_brush;
uniform float v_solid_rate;
uniform int anti_aliasing_brush;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec4 target = texture2D(s_texture_target, v_dabTexel / v_texSize_target);
    if (target.a < f_alpha_value_target) discard;
    vec4 colour = v_fragmentColor * target;
    if (anti_aliasing_brush == 1) colour *= brush.a;
    gl_FragColor = v_solid_brush != 0 ? colour : vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
}
