#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform vec4 v_touched_color;
uniform int i_color_model;
uniform sampler2D s_texture_shape;
uniform sampler2D s_texture_shape_bounds;
uniform vec2 v_texture_shape_size;
uniform int i_need_coloring_black_target;

const int kColorModelPlat = 0;
const int kColorModelSmoothH = 1;
const int kColorModelSmoothV = 2;
const int kColorModelSmoothP = 3;
const float kStep = 1.0 / 255.0 + 0.0001;

bool same(vec4 a, vec4 b) {
    return all(lessThanEqual(abs(a - b), vec4(kStep)));
}

bool sameColour(vec3 a, vec3 b) {
    return all(lessThanEqual(abs(a - b), vec3(kStep)));
}

// Where `value` lies between `low` and `high`; 0 for an area one pixel across.
float rateBetween(float value, float low, float high) {
    return high == low ? 0.0 : (value - low) / (high - low);
}

// The fragment projected onto the area's diagonal, measured along its longer side.
float diagonalRate(vec4 bounds) {
    vec2 size = v_texture_shape_size;
    vec2 point = v_texCoord * size;
    vec2 start = vec2(bounds.r, bounds.b) * size;
    vec2 end = vec2(bounds.g, bounds.a) * size;
    vec2 line = end - start;
    vec2 projected = start;
    if (abs(line.x) >= 1e-8 || abs(line.y) >= 1e-8) projected = start + line * dot(point - start, line) / dot(line, line);
    projected /= size;
    if (line.y <= line.x) return rateBetween(projected.x, bounds.r, bounds.g);
    return rateBetween(projected.y, bounds.b, bounds.a);
}

void main() {
    if (i_need_coloring_black_target == 0 && same(v_touched_color, vec4(0.0, 0.0, 0.0, 1.0))) discard;
    vec4 shape = texture2D(s_texture_shape, v_texCoord);
    if (!sameColour(shape.rgb, v_touched_color.rgb)) discard;
    if (i_color_model == kColorModelPlat || v_start_color == v_end_color) {
        gl_FragColor = v_start_color;
        return;
    }
    // r, g: the area's first and last column; b, a: its first and last row, as shares of the picture.
    vec4 bounds = texture2D(s_texture_shape_bounds, shape.rg);
    float rate = 0.0;
    if (i_color_model == kColorModelSmoothH) rate = rateBetween(v_texCoord.x, bounds.r, bounds.g);
    if (i_color_model == kColorModelSmoothV) rate = rateBetween(v_texCoord.y, bounds.b, bounds.a);
    if (i_color_model == kColorModelSmoothP) rate = diagonalRate(bounds);
    gl_FragColor = vec4(v_start_color.rgb + (v_end_color - v_start_color).rgb * rate, 1.0);
}
