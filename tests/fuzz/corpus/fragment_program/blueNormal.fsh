varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = vec4(c.r * 0.6, c.g * 0.6, c.b, c.a);
}
