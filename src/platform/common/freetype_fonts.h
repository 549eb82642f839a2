#pragma once

#include <unordered_map>

#include "platform/fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Platform {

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
  GlyphBitmap Rasterize(char32_t character, float size, float outline) override;

 private:
  FT_FaceRec_* FaceFor(char32_t character);

  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* main_face = nullptr;
  FT_FaceRec_* fallback_face = nullptr;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace Platform
