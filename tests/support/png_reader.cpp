/*
 * Decodes an image file with stb_image, whose implementation is compiled here, and copies the
 * pixels into an Image.
 */
#include "support/png_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace rs::testing {

Image ReadPng(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // The 4 forces four channels whatever the file stores, so the stride below holds.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  Image image;
  if (!data) return image;
  image.Resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are packed: with w = 5, pixel (2, 1) starts at byte (5 + 2) * 4 = 28.
      const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 4;
      image.At(x, y) = {p[0], p[1], p[2], p[3]};
    }
  stbi_image_free(data);
  return image;
}

}  // namespace rs::testing
