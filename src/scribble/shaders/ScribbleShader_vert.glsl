// Every dab of a paint call goes to the canvas in one draw, so the dab's corner in the target image travels
// with its vertices instead of in a uniform.
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_dabCorner;

uniform mat4 u_mvpMatrix;
uniform vec2 v_texSize_brush;

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_dabTexel;

void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_dabTexel = a_dabCorner + a_texCoord * v_texSize_brush;
}
