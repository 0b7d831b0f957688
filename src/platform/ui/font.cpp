#include "platform/ui/font.h"

// The library's implementation is compiled here, with its own warnings left to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <iterator>

#include "platform/log/log.h"

namespace rs::ui {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kGlyphCount = static_cast<int>(Font::kLast - Font::kFirst + 1);

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

}  // namespace

const Font::Bake& Font::BakeFor(float screenSize) const {
  for (const Bake& bake : _bakes)
    if (bake.size >= screenSize) return bake;
  return _bakes.back();
}

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath)
    : _paths{std::move(regularPath), std::move(boldPath)} {}

const Font* FontLibrary::Get(FontStyle style) const {
  const int i = style == FontStyle::Bold ? 1 : 0;
  return _usable[i] ? &_fonts[i] : nullptr;
}

bool FontLibrary::Load() {
  _loaded = true;
  std::vector<unsigned char> data[2];
  stbtt_fontinfo info[2];
  for (int f = 0; f < 2; ++f) {
    if (!ReadFile(_paths[f], data[f])) {
      log::Error("Cannot read the font file \"{}\"", _paths[f]);
      continue;
    }
    if (!stbtt_InitFont(&info[f], data[f].data(), stbtt_GetFontOffsetForIndex(data[f].data(), 0))) {
      log::Error("The font file \"{}\" is not a TrueType font", _paths[f]);
      continue;
    }
    _usable[f] = true;
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info[f], &ascent, &descent, &gap);
    const float unit = stbtt_ScaleForPixelHeight(&info[f], 1.0f);
    Font& font = _fonts[f];
    font._ascent = ascent * unit;
    font._descent = descent * unit;
    font._lineHeight = (ascent - descent + gap) * unit;
    font._advance.resize(kGlyphCount);
    for (int g = 0; g < kGlyphCount; ++g) {
      int advance, bearing;
      stbtt_GetCodepointHMetrics(&info[f], static_cast<int>(Font::kFirst) + g, &advance, &bearing);
      font._advance[g] = advance * unit;
    }
  }

  // Pack every bake of both faces into one alpha atlas, growing it until everything fits.
  std::vector<stbtt_packedchar> packed[2][Font::kBakeSizes.size()];
  std::vector<unsigned char> alpha;
  int height = 512;
  for (;;) {
    alpha.assign(static_cast<size_t>(kAtlasWidth) * height, 0);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, height, 0, 1, nullptr);
    bool fits = true;
    for (int f = 0; f < 2 && fits; ++f) {
      if (!_usable[f]) continue;
      for (size_t s = 0; s < Font::kBakeSizes.size() && fits; ++s) {
        packed[f][s].resize(kGlyphCount);
        fits = stbtt_PackFontRange(&pack, data[f].data(), 0, Font::kBakeSizes[s], static_cast<int>(Font::kFirst),
                                   kGlyphCount, packed[f][s].data()) != 0;
      }
    }
    stbtt_PackEnd(&pack);
    if (fits || height >= 4096) break;
    height *= 2;
  }

  _atlas->Resize(kAtlasWidth, height, Rgba8{255, 255, 255, 0});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kAtlasWidth; ++x) _atlas->At(x, y).a = alpha[static_cast<size_t>(y) * kAtlasWidth + x];
  _atlas->Touch();

  const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
  for (int f = 0; f < 2; ++f) {
    if (!_usable[f]) continue;
    _fonts[f]._bakes.clear();
    for (size_t s = 0; s < Font::kBakeSizes.size(); ++s) {
      Font::Bake bake;
      bake.size = Font::kBakeSizes[s];
      for (const stbtt_packedchar& p : packed[f][s])
        bake.glyphs.push_back({{p.xoff, -p.yoff2}, {p.xoff2, -p.yoff}, {p.x0 / w, p.y0 / h, p.x1 / w, p.y1 / h}});
      _fonts[f]._bakes.push_back(std::move(bake));
    }
  }
  return _usable[0] && _usable[1];
}

char32_t NextCodepoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return U'?';
  char32_t c = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'?';
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

}  // namespace rs::ui
