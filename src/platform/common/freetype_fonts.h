#pragma once

#include <memory>
#include <unordered_map>

#include "platform/common/digit_trims.h"
#include "platform/fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Platform {

class PairKerning;

// Quicksand Bold, with WenQuanYi Micro Hei for the characters it lacks. Each file is opened when
// it is first needed; one that cannot be read throws.
class FreeTypeFonts final : public Fonts {
 public:
  FreeTypeFonts();
  FreeTypeFonts(const FreeTypeFonts&) = delete;
  FreeTypeFonts& operator=(const FreeTypeFonts&) = delete;
  ~FreeTypeFonts() override;

  float CapitalHeight() override;
  float Advance(char32_t character) override;
  float Kerning(char32_t left, char32_t right) override;
  GlyphBitmap Rasterize(char32_t character, float size, float outline) override;

  // What is taken off either side of the character's cell, in the main typeface's units: a digit
  // that the typeface sets apart from the others is brought in, in what is measured and drawn
  // alike.
  SideBearings Trim(char32_t character);

 private:
  FT_FaceRec_* MainFace();
  FT_FaceRec_* FaceFor(char32_t character);
  PairKerning& KerningOf(FT_FaceRec_* face);

  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* main_face = nullptr;
  FT_FaceRec_* fallback_face = nullptr;
  std::unique_ptr<PairKerning> main_kerning;
  std::unique_ptr<PairKerning> fallback_kerning;
  DigitBearings digit_trims;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, float> kernings;  // by the left character, then the right
};

}  // namespace Platform
