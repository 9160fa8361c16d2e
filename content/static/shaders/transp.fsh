// Dissolves a sprite, speck by speck, as `time` runs from 0 to 1.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 textureSize;
uniform float time;

void main() {
    vec2 speck = floor(v_texCoord * textureSize * 0.5);
    float headStart = fract(dot(speck, vec2(0.7549, 0.5698))) * 0.3;
    float left = clamp((1.0 - time) * 1.3 - headStart, 0.0, 1.0);
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * left;
}
