#pragma once
// The size of the screen the game draws to, in pixels. The window keeps it current; headless
// runs fix it (1080 x 1920 unless --screen says otherwise) so scripted coordinates stay stable.
// Screen positions the game sees are in pixels from the bottom-left corner, y up.
namespace rs {

struct Screen {
  int width = 1080;
  int height = 1920;
  // Physical pixels per window point on high-DPI displays (1 headless).
  float pixelRatio = 1.0f;
};

}  // namespace rs
