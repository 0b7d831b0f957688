/*
 * Turns two font files into size-independent metrics and one shared glyph atlas, and decodes the
 * UTF-8 text drawn with them. Load reads each face, measures it, finds an atlas height by trial
 * packing, then rasterises every usable face at each bake size. The coverage bytes become atlas
 * pixels later, on the first read, while glyph boxes and texture coordinates are ready at once.
 * Until Load has run, Get returns null for both styles.
 */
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

#include "platform/log/log.h"

namespace rs::ui {

namespace {

constexpr int kAtlasWidth = 1024;
// Pixels between glyphs: the renderer's halved copies of the atlas (for text drawn smaller than
// its bake) then blend no neighbour into a glyph's edge.
constexpr int kPadding = 2;
// 126 - 32 + 1 = 95 glyphs; glyph and advance tables share this length, and Font::Index maps into
// them.
constexpr int kGlyphCount = static_cast<int>(Font::kLast - Font::kFirst + 1);

// Opening at the end makes tellg the file's size. An empty file or a short read counts as failure.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  out.resize(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return in && !out.empty();
}

// Whether every bake of the usable faces fits an atlas `height` pixels tall, packed as the bake
// packs them but without drawing a glyph, so only the atlas that fits is ever drawn.
bool BakesFit(const std::vector<unsigned char> (&data)[2], const bool (&usable)[2], int height) {
  // With no pixel buffer the packer only places rectangles. Width, padding and the order of faces
  // and sizes must match the real bake in Load, because the layout depends on all of them.
  stbtt_pack_context pack{};
  if (!stbtt_PackBegin(&pack, nullptr, kAtlasWidth, height, 0, kPadding, nullptr)) return false;
  std::vector<stbtt_packedchar> chars(kGlyphCount);
  std::vector<stbrp_rect> rects(kGlyphCount);
  bool fits = true;
  for (int f = 0; f < 2 && fits; ++f) {
    if (!usable[f]) continue;
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data[f].data(), stbtt_GetFontOffsetForIndex(data[f].data(), 0));
    for (size_t s = 0; s < Font::kBakeSizes.size() && fits; ++s) {
      stbtt_pack_range range{};
      range.font_size = Font::kBakeSizes[s];
      range.first_unicode_codepoint_in_range = static_cast<int>(Font::kFirst);
      range.num_chars = kGlyphCount;
      range.chardata_for_range = chars.data();
      const int count = stbtt_PackFontRangesGatherRects(&pack, &info, &range, 1, rects.data());
      stbtt_PackFontRangesPackRects(&pack, rects.data(), count);
      for (int i = 0; i < count; ++i) fits = fits && rects[i].was_packed;
    }
  }
  stbtt_PackEnd(&pack);
  return fits;
}

}  // namespace

// Relies on the bakes being in ascending size, as kBakeSizes lists them: 30 pixels picks the 48
// bake, and 200 falls through to the 96 one, which is then drawn enlarged.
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
  // Set before anything can fail, so IsLoaded says that loading was tried, not that both faces
  // work.
  _loaded = true;
  // stb_truetype keeps pointers into these bytes instead of copying them, so they must stay alive
  // and unmoved until the last glyph is packed.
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
    // This scale makes ascent minus descent equal one pixel, so metrics only need multiplying by
    // the font size. With ascent 1900, descent -500 and gap 0, the unit is 1/2400, the ascent
    // about 0.79 and the line height 1. The bakes use the same meaning of size, which keeps layout
    // and glyphs in step.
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

  // Pack every bake of both faces into one alpha atlas, as tall as everything needs.
  std::vector<stbtt_packedchar> packed[2][Font::kBakeSizes.size()];
  // The height doubles from 512 and stops at 4096 at the latest.
  int height = 512;
  while (height < 4096 && !BakesFit(data, _usable, height)) height *= 2;
  std::vector<unsigned char> alpha(static_cast<size_t>(kAtlasWidth) * height, 0);
  stbtt_pack_context pack{};
  bool fits = stbtt_PackBegin(&pack, alpha.data(), kAtlasWidth, height, 0, kPadding, nullptr) != 0;
  for (int f = 0; f < 2 && fits; ++f) {
    if (!_usable[f]) continue;
    for (size_t s = 0; s < Font::kBakeSizes.size() && fits; ++s) {
      packed[f][s].resize(kGlyphCount);
      fits = stbtt_PackFontRange(&pack, data[f].data(), 0, Font::kBakeSizes[s], static_cast<int>(Font::kFirst),
                                 kGlyphCount, packed[f][s].data()) != 0;
    }
  }
  stbtt_PackEnd(&pack);

  // White glyphs in the alpha, made when the renderer first reads the atlas.
  _atlas->Defer(kAtlasWidth, height, [alpha = std::move(alpha)](rs::Image& atlas) {
    // Runs after Load has returned, hence the coverage bytes moved into the closure. Rows are
    // kAtlasWidth bytes apart, so pixel (3, 2) reads byte 2 * 1024 + 3 = 2051.
    for (int y = 0; y < atlas.Height(); ++y)
      for (int x = 0; x < kAtlasWidth; ++x)
        atlas.At(x, y) = Rgba8{255, 255, 255, alpha[static_cast<size_t>(y) * kAtlasWidth + x]};
  });

  const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
  for (int f = 0; f < 2; ++f) {
    if (!_usable[f]) continue;
    _fonts[f]._bakes.clear();
    for (size_t s = 0; s < Font::kBakeSizes.size(); ++s) {
      Font::Bake bake;
      bake.size = Font::kBakeSizes[s];
      // stb_truetype measures y downwards from the baseline, glyphs here upwards, so the offsets
      // swap and change sign: yoff -17 and yoff2 4 become min.y -4 and max.y 17. The v coordinates
      // stay top first, as DrawListWriter::Quad expects.
      for (const stbtt_packedchar& p : packed[f][s])
        bake.glyphs.push_back({{p.xoff, -p.yoff2}, {p.xoff2, -p.yoff}, {p.x0 / w, p.y0 / h, p.x1 / w, p.y1 / h}});
      _fonts[f]._bakes.push_back(std::move(bake));
    }
  }
  return _usable[0] && _usable[1];
}

// The caller must make sure that i is inside the text. At least one byte is consumed per call, so
// a loop over the text ends even on malformed input.
char32_t NextCodepoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return U'?';
  // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC starts
  // as 0x2, becomes 0x82, then 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so it is decoded afresh by the next call: C3 41 reads as
    // '?' and then 'A'.
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'?';
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

}  // namespace rs::ui
