#pragma once
// Typefaces rasterised with stb_truetype into one shared atlas, each baked at a few pixel sizes.
// Layout uses the face's own metrics (independent of the bake), and a label draws from the
// smallest bake at least as large as its size on screen, so text stays crisp when scaled.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace rs::ui {

enum class FontStyle { Regular, Bold };

class Font {
 public:
  static constexpr char32_t kFirst = 32;  // printable ASCII
  static constexpr char32_t kLast = 126;
  static constexpr std::array<float, 3> kBakeSizes{24.0f, 48.0f, 96.0f};

  struct Glyph {
    glm::vec2 min{0.0f}, max{0.0f};  // box around the pen on the baseline, bake pixels, y up
    glm::vec4 uv{0.0f};              // u0, v0 (top), u1, v1 (bottom)
  };
  struct Bake {
    float size = 0.0f;
    std::vector<Glyph> glyphs;  // kFirst .. kLast
  };

  // Per pixel of font size: ascent above the baseline, descent below it (negative), line advance.
  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }
  float LineHeight() const { return _lineHeight; }
  // The pen advance of a character per pixel of font size (unknown characters draw as '?').
  float Advance(char32_t c) const { return _advance[Index(c)]; }
  const Glyph& GlyphOf(const Bake& bake, char32_t c) const { return bake.glyphs[Index(c)]; }
  // The bake for text drawn `screenSize` pixels tall.
  const Bake& BakeFor(float screenSize) const;

 private:
  friend class FontLibrary;
  static size_t Index(char32_t c) { return c < kFirst || c > kLast ? '?' - kFirst : c - kFirst; }

  float _ascent = 0.0f, _descent = 0.0f, _lineHeight = 0.0f;
  std::vector<float> _advance;
  std::vector<Bake> _bakes;
};

class FontLibrary {
 public:
  FontLibrary(std::string regularPath, std::string boldPath);
  // Reads and bakes both faces. False, after an error naming the file, when one cannot be used;
  // text in that style then draws nothing.
  bool Load();
  bool IsLoaded() const { return _loaded; }
  const Font* Get(FontStyle style) const;
  const std::shared_ptr<rs::Image>& Atlas() const { return _atlas; }

 private:
  std::string _paths[2];
  Font _fonts[2];
  bool _usable[2] = {false, false};
  bool _loaded = false;
  std::shared_ptr<rs::Image> _atlas = std::make_shared<rs::Image>();
};

// Decodes one UTF-8 sequence at `i` and advances past it; malformed bytes read as '?'.
char32_t NextCodepoint(const std::string& text, size_t& i);

}  // namespace rs::ui
