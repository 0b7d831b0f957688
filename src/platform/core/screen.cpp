/*
 * Works out the size and offset of the game's view within a window.
 */
#include "platform/core/screen.h"

#include <algorithm>

namespace rs {

Screen UprightView(int windowWidth, int windowHeight, float pixelRatio) {
  Screen screen{windowWidth, windowHeight, pixelRatio};
  if (windowWidth <= windowHeight) return screen;
  // A 1920 x 1080 window gives width 607 and left 656.
  screen.width = std::max(1, windowHeight * 9 / 16);
  screen.left = (windowWidth - screen.width) / 2;
  screen.windowWidth = windowWidth;
  return screen;
}

}  // namespace rs
