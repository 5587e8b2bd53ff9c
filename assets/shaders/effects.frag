#version 300 es
precision highp float;

uniform highp sampler2D picture;
uniform vec4 effects;
in vec2 uv;
in vec4 color;
in vec2 place;
out vec4 result;

float Band(float at, float centre, float halfWidth) {
  return 1.0 - smoothstep(0.5 * halfWidth, halfWidth, abs(at - centre));
}

void main() {
  float shine = effects.x;   // How far the highlight has crossed, 0 to 1.
  float reveal = effects.y;  // How much has been uncovered from the left, 0 to 1.
  float clip = effects.z;    // The share of the height that is cut off below.
  float grey = effects.w;    // How much colour is drained, 0 to 1.

  vec4 c = texture(picture, uv) * color;
  c.rgb = mix(c.rgb, vec3(0.75 * dot(c.rgb, vec3(0.3, 0.59, 0.11)) + 0.12 * c.a), grey);

  // Both sweeps lean like a slash, and start and end outside the graphic.
  float along = 0.85 * place.x + 0.15 * (1.0 - place.y);
  float highlight = mix(-0.15, 1.25, shine);
  float light = 0.55 * Band(along, highlight, 0.08) + 0.35 * Band(along, highlight - 0.13, 0.025);
  float front = mix(-0.1, 1.4, reveal);
  float isRevealing = 1.0 - step(1.0, reveal);
  light += isRevealing * smoothstep(front - 0.4, front - 0.08, along);
  c.rgb = mix(c.rgb, vec3(c.a), min(light, 1.0));

  float hidden = isRevealing * smoothstep(front - 0.1, front, along);
  result = c * (1.0 - hidden) * (clip > 0.0 ? step(clip, place.y) : 1.0);
}
