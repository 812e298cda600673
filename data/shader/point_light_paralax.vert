#version 110
// The jersey's vertex shader: as the face models', with the tangent that orients the cloth's relief.
uniform mat4 p_matrix;
uniform mat4 mv_matrix;
attribute vec3 vPosition;
attribute vec3 vNormal;
attribute vec2 vTexCoord;
attribute vec3 vTangent;
varying vec3 normal;
varying vec3 tangent;
varying vec3 position;
varying vec2 texCoord;
void main()
{
    vec4 eye = mv_matrix * vec4(vPosition, 1.0);
    position = eye.xyz;
    normal = (mv_matrix * vec4(vNormal, 0.0)).xyz;
    tangent = (mv_matrix * vec4(vTangent, 0.0)).xyz;
    texCoord = vTexCoord;
    gl_Position = p_matrix * vec4(vPosition, 1.0);
}
