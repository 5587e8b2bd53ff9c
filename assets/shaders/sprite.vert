#version 300 es

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aPlace;

out vec2 uv;
out vec4 color;  // Premultiplied, like the textures.
out vec2 place;  // From (0, 0) at the graphic's bottom left to (1, 1) at its top right.

void main() {
  uv = aUv;
  color = aColor;
  place = aPlace;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
