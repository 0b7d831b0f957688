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
  // Where the game's view sits in the window: `left` pixels of bar before its first column, in
  // a window `windowWidth` pixels wide (0: the view fills the window). The game sees only the
  // view; the renderer and the pointer place it in the window.
  int left = 0;
  int windowWidth = 0;

  int WindowWidth() const { return windowWidth > 0 ? windowWidth : width; }
};

// The game is upright: a window wider than tall shows a centred view of its full height at a
// phone's 9:16, with bars at the sides, so the HUD keeps the proportions it was laid out for.
// An upright window is the view whole. Sizes in pixels.
Screen UprightView(int windowWidth, int windowHeight, float pixelRatio);

}  // namespace rs
