#version 300 es
// Large areas of one colour, such as the dimming behind a popup.
precision highp float;

in vec4 color;
out vec4 result;

void main() { result = color; }
