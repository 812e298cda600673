#version 110
// The face models' fragment shader: the texture under three lights (rows of mat4_slot_1: place and strength).
uniform sampler2D texUnit0;
uniform mat4 mat4_slot_1;
varying vec3 normal;
varying vec3 position;
varying vec2 texCoord;
void main()
{
    vec4 colour = texture2D(texUnit0, texCoord);
    if (colour.a < 0.1)
        discard;
    vec3 n = normalize(normal);
    vec3 toEye = normalize(-position);
    if (dot(n, toEye) < 0.0)
        n = -n;  // both sides of a surface are lit alike
    float light = 0.30;
    for (int i = 0; i < 3; ++i) {
        vec3 l = normalize(mat4_slot_1[i].xyz);
        light += mat4_slot_1[i].w * max(dot(n, l), 0.0);
    }
    // A soft sheen where the surface faces the first light.
    vec3 l0 = normalize(mat4_slot_1[0].xyz);
    float sheen = pow(max(dot(reflect(-l0, n), toEye), 0.0), 24.0) * 0.05;
    gl_FragColor = vec4(colour.rgb * light * 0.74 + vec3(sheen), 1.0);
}
