#ifdef GL_ES
precision lowp float;
#endif
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform sampler2D CC_Texture0;
uniform float u_cut;
uniform vec4 u_tint;
const float k = 0.5;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    if (c.a <= u_cut) discard;
    vec3 m = mix(c.rgb, u_tint.rgb, k);
    m.gb *= vec2(step(0.2, c.r), fract(c.g * 3.0));
    float g = c.a > 0.5 && !(c.r == 0.0) ? pow(abs(c.g), 2.0) : sqrt(clamp(c.b, 0.0, 1.0));
    if (g < 0.1) { gl_FragColor = vec4(m, 1.0); return; } else gl_FragColor = vec4(floor(g * 4.0) / 4.0);
    gl_FragColor.rgb += -max(min(m, 0.3), dot(m, vec3(0.3, 0.6, 0.1)));
}
