#pragma once
// PNG files of CPU images (screenshots).
#include <string>

#include "platform/image/image.h"

namespace rs {

// Writes `image` (top row first); false with a logged error naming the file when it cannot.
bool WritePng(const Image& image, const std::string& path);

}  // namespace rs
