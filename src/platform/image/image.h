#pragma once
// CPU-side pictures shared by the UI (font and icon atlases) and the renderer, which uploads
// them as textures and re-uploads when the version changes. Render textures made by the
// renderer are referred to by TextureId.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rs {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class Image {
 public:
  // Draws the pixels of a transparent picture of the image's size.
  using Painter = std::function<void(Image&)>;

  Image() = default;
  Image(int width, int height, Rgba8 fill = {}) { Resize(width, height, fill); }
  // A picture whose pixels `paint` draws when they are first read: one that only the renderer
  // reads is never drawn in a headless run.
  Image(int width, int height, Painter paint) { Defer(width, height, std::move(paint)); }

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<Rgba8>& Pixels() const {
    Paint();
    return _pixels;
  }
  Rgba8& At(int x, int y) {
    Paint();
    return _pixels[static_cast<size_t>(y) * _width + x];
  }
  const Rgba8& At(int x, int y) const {
    Paint();
    return _pixels[static_cast<size_t>(y) * _width + x];
  }

  void Resize(int width, int height, Rgba8 fill = {}) {
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * height, fill);
    _paint = nullptr;
    Touch();
  }
  // Resizes to a picture that `paint` draws when its pixels are first read.
  void Defer(int width, int height, Painter paint) {
    _width = width;
    _height = height;
    _pixels.clear();
    _paint = std::move(paint);
    Touch();
  }
  // Call after changing pixels through At(): the renderer uploads again.
  void Touch() { ++_version; }
  uint64_t Version() const { return _version; }

 private:
  // Reading is what draws a deferred picture, so the pixels and the painter change under const.
  void Paint() const {
    if (!_paint) return;
    Image canvas(_width, _height);
    std::exchange(_paint, nullptr)(canvas);
    _pixels = std::move(canvas._pixels);
  }

  int _width = 0;
  int _height = 0;
  mutable std::vector<Rgba8> _pixels;
  mutable Painter _paint;
  uint64_t _version = 0;
};

// A texture that lives on the renderer's side (a render texture); 0 is none.
struct TextureId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TextureId&) const = default;
};

}  // namespace rs
