#version 300 es
// Nearly every pixel passes through here, so this stays as short as it can be.
precision highp float;

uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() { result = texture(picture, uv) * color; }
