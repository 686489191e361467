#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
// Where this fragment lies from the shape image's top-left corner, in pixels; the target image is laid there too.
varying vec2 v_dabTexel;

uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_shape;
uniform vec4 v_color_target;
uniform int v_taret_type_color;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform int v_solid_brush;
uniform int anti_aliasing_brush;

void main() {
    vec4 brush = texture2D(s_texture_brush, v_texCoord);
    if (brush.a <= f_alpha_value_brush) discard;
    vec4 colour = v_color_target;
    if (v_taret_type_color == 0) colour = texture2D(s_texture_target, v_dabTexel / v_texSize_target);
    vec4 shape = texture2D(s_texture_shape, v_dabTexel / v_texSize_shape);
    if (shape.a == 0.0) discard;
    if (anti_aliasing_brush == 1) colour *= brush.a;
    colour *= v_fragmentColor;
    gl_FragColor = v_solid_brush != 0 ? colour : vec4(colour.rgb, colour.a * length(v_texCoord) / 2.0);
}
