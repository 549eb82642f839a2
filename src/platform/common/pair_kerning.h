#pragma once

struct hb_buffer_t;
struct hb_font_t;

namespace Platform {

// What one font file does to the space between two of its characters: its pair positioning, or its
// old kerning table where it has none. Each pair is shaped on its own, with the substitutions that
// would put other shapes in the characters' place turned off, since each is drawn as its own shape.
class PairKerning {
 public:
  // The file is read at once; one that cannot be read throws.
  PairKerning(const char* path, unsigned face_index);
  PairKerning(const PairKerning&) = delete;
  PairKerning& operator=(const PairKerning&) = delete;
  ~PairKerning();

  // As a fraction of the font size, below 0 where the pair draws closer. 0 when the font would set
  // the pair as other shapes than the characters' own, or lacks either character.
  float Between(char32_t left, char32_t right);

 private:
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = nullptr;
  float units_per_em = 1;
};

}  // namespace Platform
