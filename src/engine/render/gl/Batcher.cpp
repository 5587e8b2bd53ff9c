/*
 * Collects vertices in one list and notes in another where each change of state begins. A frame
 * runs Reset, then SetState before the vertices it governs, then Submit, which uploads the list
 * once and draws it batch by batch in the order given. The programs and the vertex layout are made
 * once, in the constructor, and need a current GL context.
 */
#include "engine/render/gl/Batcher.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/platform/AssetFiles.h"

namespace quillon {
namespace {

// In the order of DrawState::Shader, whose values index the programs.
constexpr std::array<const char*, DrawState::kShaderCount> kFragmentShaders{
    "shaders/plain.frag", "shaders/flat.frag", "shaders/effects.frag", "shaders/mask.frag"};

void AttachShader(GLuint program, GLenum kind, const AssetFiles& files, const char* path) {
  const std::string source = files.ReadText(path);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while it is attached.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // Zero-filled, so the text ends properly even if the log is empty.
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string(path) + ": " + log.data());
}

GLuint LinkProgram(const AssetFiles& files, const char* fragmentPath) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, files, "shaders/sprite.vert");
  AttachShader(program, GL_FRAGMENT_SHADER, files, fragmentPath);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(std::string(fragmentPath) + " does not link");
  return program;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Batcher::Batcher(const AssetFiles& files) {
  for (std::size_t i = 0; i < programs_.size(); ++i) programs_[i] = LinkProgram(files, kFragmentShaders[i]);
  effectsUniform_ = glGetUniformLocation(programs_[DrawState::kEffects], "effects");

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // With a buffer bound, GL reads the pointer as a byte offset into it, and the vertex array
  // remembers that buffer.
  const auto attribute = [](GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  // These location numbers must agree with the inputs of the vertex shader.
  attribute(0, 2, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  attribute(3, 2, offsetof(Vertex, place));
}

Batcher::~Batcher() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  for (const GLuint program : programs_) glDeleteProgram(program);
}

void Batcher::Reset() {
  vertices_.clear();
  batches_.clear();
}

void Batcher::SetState(const DrawState& state) {
  // Compares with the latest batch only, since merging with an earlier one would change the
  // drawing order. A different `effects` value also starts a batch.
  if (batches_.empty() || batches_.back().state != state)
    batches_.push_back({state, static_cast<int>(vertices_.size())});
}

void Batcher::Clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

int Batcher::Submit(glm::ivec2 origin, glm::ivec2 size) {
  glViewport(origin.x, origin.y, size.x, size.y);
  glDisable(GL_DITHER);
  // Colours are premultiplied, so the source is added whole and only what lies behind is dimmed by
  // its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);

  for (std::size_t i = 0; i < batches_.size(); ++i) {
    // A batch ends where the next begins: with starts 0 and 6 and 18 vertices, the draws take 6
    // and 12.
    const int end = i + 1 < batches_.size() ? batches_[i + 1].first : static_cast<int>(vertices_.size());
    Apply(batches_[i].state, origin);
    glDrawArrays(GL_TRIANGLES, batches_[i].first, end - batches_[i].first);
  }
  // glClear obeys the scissor box, so one left on would confine the next Clear to it.
  glDisable(GL_SCISSOR_TEST);
  return static_cast<int>(batches_.size());
}

// Sets or switches off each part of the state, so nothing carries over from the batch before.
void Batcher::Apply(const DrawState& state, glm::ivec2 origin) const {
  using Stencil = DrawState::Stencil;
  glUseProgram(programs_[state.shader]);
  // glUniform4fv writes to the program in use, so this must follow glUseProgram.
  if (state.shader == DrawState::kEffects) glUniform4fv(effectsUniform_, 1, &state.effects.x);
  glBindTexture(GL_TEXTURE_2D, state.page);
  Switch(GL_BLEND, state.blend);

  Switch(GL_SCISSOR_TEST, state.scissor.has_value());
  // Scissor boxes count from the framebuffer's corner, not the viewport's, hence the added origin.
  if (const auto& box = state.scissor) glScissor(origin.x + box->x, origin.y + box->y, box->z, box->w);

  Switch(GL_STENCIL_TEST, state.stencil != Stencil::Off);
  if (state.stencil == Stencil::Off) return;
  const bool writes = state.stencil == Stencil::Write;
  // Write passes everywhere and leaves `stencilValue` behind; the other two compare with it and,
  // by the GL_KEEP below, leave the stencil as it was.
  glStencilFunc(writes                            ? GL_ALWAYS
                : state.stencil == Stencil::Equal ? GL_EQUAL
                                                  : GL_NOTEQUAL,
                state.stencilValue, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

}  // namespace quillon
