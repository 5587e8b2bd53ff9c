#version 300 es
// Marks the stencil wherever the picture is more solid than clear.
precision highp float;

uniform highp sampler2D picture;
in vec2 uv;
out vec4 result;

void main() {
  if (texture(picture, uv).a < 0.5) discard;
  result = vec4(0.0);
}
