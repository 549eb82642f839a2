/*
 * Measures and draws characters with a main typeface and a fallback, both opened on demand.
 * FaceFor picks the face for every measurement and drawing, so the two agree. Advance and Kerning
 * work in shares of the font size and are cached, whereas Rasterize works in pixels and draws
 * afresh on each call. Digit trims are computed when the main face opens, and must shift the
 * drawing as well as shorten the advance.
 */
#include "platform/common/freetype_fonts.h"

#include "platform/common/pair_kerning.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <stdexcept>

namespace Platform {
namespace {

// The fallback has only a regular weight; this share of the font size thickens it to match.
constexpr float kFallbackEmboldening = 0.02f;

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Of the files that hold several faces, the first is the one used.
constexpr unsigned kFaceIndex = 0;

FT_Face Open(FT_Library library, const char* path) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path, kFaceIndex, &face) != 0) {
    throw std::runtime_error(fmt::format("cannot read the font {}", path));
  }
  return face;
}

// As the face's own outlines give them. A digit that is missing, or cannot be read, counts as
// keeping no room, and so is never trimmed.
DigitBearings BearingsOfDigits(FT_Face face) {
  DigitBearings bearings;
  for (size_t digit = 0; digit < bearings.size(); ++digit) {
    const auto character = static_cast<FT_ULong>('0' + digit);
    // Index 0 is the font's glyph for missing characters, which must not be measured as a digit.
    if (FT_Get_Char_Index(face, character) == 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
      continue;
    }
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // The right side is what the advance leaves over: an advance of 600 with 50 on the left and
    // ink 480 wide leaves 70.
    bearings[digit] = {
        static_cast<int>(metrics.horiBearingX),
        static_cast<int>(metrics.horiAdvance - metrics.horiBearingX - metrics.width)};
  }
  return bearings;
}

// The loaded character's shape, grown by `radius` pixels.
GlyphBitmap Render(FT_GlyphSlot slot, float radius) {
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return {};
  // If no stroker can be made, the shape is drawn without its outline.
  if (FT_Stroker stroker = nullptr; radius > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // On success the old glyph is freed and the pointer names the grown one.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }
  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left,
              drawn->top};
    // Rows are copied singly because the pitch may exceed the width; coverage holds exactly width
    // times height bytes, without padding.
    for (int y = 0; y < result.height; ++y) {
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  // By now this is either the bitmap or, if drawing failed, the outline; both are freed the same
  // way.
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace

FreeTypeFonts::FreeTypeFonts() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font library");
}

// This also frees the faces that were opened from the library.
FreeTypeFonts::~FreeTypeFonts() { FT_Done_FreeType(library); }

FT_Face FreeTypeFonts::MainFace() {
  if (!main_face) {
    main_face = Open(library, QUINDLE_MAIN_FONT);
    digit_trims = DigitTrims(BearingsOfDigits(main_face));
  }
  return main_face;
}

// A character that both faces lack also gets the fallback, and shows as that font's missing glyph.
// MainFace runs first, so main_face is set on return and callers may compare against it.
FT_Face FreeTypeFonts::FaceFor(char32_t character) {
  if (FT_Get_Char_Index(MainFace(), character) != 0) return main_face;
  if (!fallback_face) fallback_face = Open(library, QUINDLE_FALLBACK_FONT);
  return fallback_face;
}

// The height of 'H' above the baseline as a share of the font size, such as 0.7 for 700 units of
// 1000.
float FreeTypeFonts::CapitalHeight() {
  const FT_Face face = FaceFor('H');
  FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
  return static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

float FreeTypeFonts::Advance(char32_t character) {
  if (const auto known = advances.find(character); known != advances.end()) return known->second;
  const FT_Face face = FaceFor(character);
  const bool loaded = FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0;
  float units = loaded ? static_cast<float>(face->glyph->metrics.horiAdvance) : 0;
  // Trims are in the main face's units and mean nothing for the fallback.
  if (face == main_face) {
    const SideBearings trim = Trim(character);
    units -= static_cast<float>(trim.left + trim.right);
  }
  return advances[character] = units / face->units_per_EM;
}

float FreeTypeFonts::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
  const uint64_t pair = uint64_t{left} << 32 | right;
  if (const auto known = kernings.find(pair); known != kernings.end()) return known->second;
  const FT_Face face = FaceFor(left);
  // Neither typeface knows how to space itself against the other.
  const float kerning = face == FaceFor(right) ? KerningOf(face).Between(left, right) : 0;
  return kernings[pair] = kerning;
}

SideBearings FreeTypeFonts::Trim(char32_t character) {
  // Called for its effect: the trims are all zero until the main face has been opened.
  MainFace();
  const bool digit = character >= '0' && character <= '9';
  return digit ? digit_trims[character - '0'] : SideBearings{};
}

PairKerning& FreeTypeFonts::KerningOf(FT_Face face) {
  // Relies on the face having come from FaceFor, so that main_face is already set.
  const bool main = face == main_face;
  std::unique_ptr<PairKerning>& kerning = main ? main_kerning : fallback_kerning;
  if (!kerning) {
    kerning =
        std::make_unique<PairKerning>(main ? QUINDLE_MAIN_FONT : QUINDLE_FALLBACK_FONT, kFaceIndex);
  }
  return *kerning;
}

// With both resolutions left at zero FreeType assumes 72 dots per inch, which makes a point one
// pixel, so size is in pixels. A character that cannot be loaded gives an empty bitmap.
GlyphBitmap FreeTypeFonts::Rasterize(char32_t character, float size, float outline) {
  const FT_Face face = FaceFor(character);
  // Hinting would bend the shapes differently at each size, and a growing label would wobble.
  if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  if (face == main_face) {
    const float units_to_pixels = size / face->units_per_EM;
    // Only the left trim moves the ink; the right one merely shortens the advance. A trim of 40
    // units in an em of 1000 at size 50 is 2 pixels, or a shift of 128.
    const FT_Pos shift = ToFixed(static_cast<float>(Trim(character).left) * units_to_pixels);
    FT_Outline_Translate(&face->glyph->outline, -shift, 0);
  }
  if (face == fallback_face) {
    const FT_Pos strength = ToFixed(size * kFallbackEmboldening);
    FT_Outline_Embolden(&face->glyph->outline, strength);
    // Emboldening grows the shape to the right and upwards, so moving it back by half keeps it
    // centred.
    FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
  }
  return Render(face->glyph, outline);
}

}  // namespace Platform
