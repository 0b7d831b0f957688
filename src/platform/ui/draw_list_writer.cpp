/*
 * Appends vertices and indices to a draw list, grouping consecutive triangles with the same image
 * and texture into one command. SetTexture just records the choice; the next Triangle opens a
 * command if it differs.
 */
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

uint32_t DrawListWriter::Vertex(glm::vec2 local, glm::vec2 uv, uint32_t rgba) {
  const glm::vec4 screen = _matrix * glm::vec4(local, 0.0f, 1.0f);
  // Flips y so it grows downwards: at screen height 1920, y 1900 becomes 20.
  _list.vertices.push_back({screen.x, _screenHeight - screen.y, uv.x, uv.y, rgba});
  return static_cast<uint32_t>(_list.vertices.size() - 1);
}

void DrawListWriter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  // Must precede the insert, because a new command takes the current index count as its
  // firstIndex.
  DrawCommand& command = Command();
  _list.indices.insert(_list.indices.end(), {a, b, c});
  command.indexCount += 3;
}

void DrawListWriter::Quad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, uint32_t rgba) {
  // The lower edge takes uv.w and the upper edge uv.y, matching the flip in Vertex.
  const uint32_t a = Vertex(min, {uv.x, uv.w}, rgba);
  const uint32_t b = Vertex({min.x, max.y}, {uv.x, uv.y}, rgba);
  const uint32_t c = Vertex(max, {uv.z, uv.y}, rgba);
  const uint32_t d = Vertex({max.x, min.y}, {uv.z, uv.w}, rgba);
  Triangle(a, b, c);
  Triangle(a, c, d);
}

}  // namespace rs::ui
