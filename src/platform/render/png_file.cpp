/*
 * Writes an image as a PNG through stb_image_write, logging the path on failure.
 */
#include "platform/render/png_file.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/log/log.h"

namespace rs {

bool WritePng(const Image& image, const std::string& path) {
  // Rejected first, so the encoder never gets an image without pixels.
  if (image.Width() <= 0 || image.Height() <= 0) {
    log::Error("Cannot write {}: the image is empty", path);
    return false;
  }
  // Four bytes per pixel, with rows tightly packed; stb returns 0 on failure.
  if (!stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(), image.Width() * 4)) {
    log::Error("Cannot write the PNG file {}", path);
    return false;
  }
  return true;
}

}  // namespace rs
