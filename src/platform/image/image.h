#pragma once
// CPU-side pictures shared by the UI (font and icon atlases) and the renderer, which uploads
// them as textures and re-uploads when the version changes. Render textures made by the
// renderer are referred to by TextureId.
#include <cstdint>
#include <vector>

namespace rs {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {}) { Resize(width, height, fill); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<Rgba8>& Pixels() const { return _pixels; }
  Rgba8& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
  const Rgba8& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

  void Resize(int width, int height, Rgba8 fill = {}) {
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * height, fill);
    Touch();
  }
  // Call after changing pixels through At(): the renderer uploads again.
  void Touch() { ++_version; }
  uint64_t Version() const { return _version; }

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Rgba8> _pixels;
  uint64_t _version = 0;
};

// A texture that lives on the renderer's side (a render texture); 0 is none.
struct TextureId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TextureId&) const = default;
};

}  // namespace rs
