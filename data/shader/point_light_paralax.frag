#version 110
// The jersey's fragment shader: the painted jersey with the knit's relief from the displacement picture.
uniform sampler2D texUnit0;
uniform sampler2D texUnit2;
uniform mat4 mat4_slot_1;
varying vec3 normal;
varying vec3 tangent;
varying vec3 position;
varying vec2 texCoord;
void main()
{
    vec4 colour = texture2D(texUnit0, texCoord);
    vec2 knit = texCoord * vec2(10.0, 10.0);
    float h = texture2D(texUnit2, knit).r;
    float hx = texture2D(texUnit2, knit + vec2(1.0 / 256.0, 0.0)).r - h;
    float hy = texture2D(texUnit2, knit + vec2(0.0, 1.0 / 256.0)).r - h;
    vec3 n = normalize(normal);
    vec3 toEye = normalize(-position);
    if (dot(n, toEye) < 0.0)
        n = -n;
    vec3 t = length(tangent) > 0.0 ? normalize(tangent - n * dot(n, tangent)) : vec3(1.0, 0.0, 0.0);
    vec3 b = cross(n, t);
    n = normalize(n - (t * hx + b * hy) * 1.5);
    float light = 0.30;
    for (int i = 0; i < 3; ++i) {
        vec3 l = normalize(mat4_slot_1[i].xyz);
        light += mat4_slot_1[i].w * max(dot(n, l), 0.0);
    }
    gl_FragColor = vec4(colour.rgb * light * 0.74 * (0.94 + 0.12 * h), 1.0);
}
