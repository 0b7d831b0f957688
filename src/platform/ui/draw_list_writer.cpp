#include "platform/ui/draw_list_writer.h"

namespace rs::ui {

void DrawListWriter::SetTexture(const rs::Image* image, TextureId texture) {
  _image = image;
  _texture = texture;
}

DrawCommand& DrawListWriter::Command() {
  auto& commands = _list.commands;
  if (commands.empty() || commands.back().image != _image || commands.back().texture != _texture) {
    DrawCommand command;
    command.image = _image;
    command.texture = _texture;
    command.firstIndex = static_cast<uint32_t>(_list.indices.size());
    commands.push_back(command);
  }
  return commands.back();
}

UiVertex DrawListWriter::At(glm::vec2 local, glm::vec2 uv, uint32_t rgba) const {
  // The matrix's product with (x, y, 0, 1) in the order glm sums it, for x and y alone: the
  // same figures for a quarter of the work.
  const glm::vec2 screen = (glm::vec2(_matrix[0]) * local.x + glm::vec2(_matrix[1]) * local.y) + glm::vec2(_matrix[3]);
  return {screen.x, _screenHeight - screen.y, uv.x, uv.y, rgba};
}

uint32_t DrawListWriter::Vertex(glm::vec2 local, glm::vec2 uv, uint32_t rgba) {
  _list.vertices.push_back(At(local, uv, rgba));
  return static_cast<uint32_t>(_list.vertices.size() - 1);
}

void DrawListWriter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  DrawCommand& command = Command();
  auto& indices = _list.indices;
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  command.indexCount += 3;
}

// The commonest shape, written in one go: one look at the draw command for both triangles.
void DrawListWriter::Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba) {
  auto& vertices = _list.vertices;
  const auto a = static_cast<uint32_t>(vertices.size());
  vertices.push_back(At(min, {uv.x, uv.w}, rgba));
  vertices.push_back(At({min.x, max.y}, {uv.x, uv.y}, rgba));
  vertices.push_back(At(max, {uv.z, uv.y}, rgba));
  vertices.push_back(At({max.x, min.y}, {uv.z, uv.w}, rgba));
  DrawCommand& command = Command();
  auto& indices = _list.indices;
  for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(a + corner);
  command.indexCount += 6;
}

}  // namespace rs::ui
