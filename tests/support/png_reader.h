#pragma once
// Reads back a PNG file a test had the renderer write (a screenshot), as RGBA pixels; an
// unreadable file gives an empty image.
#include <string>

#include "platform/image/image.h"

namespace rs::testing {

Image ReadPng(const std::string& path);

}  // namespace rs::testing
