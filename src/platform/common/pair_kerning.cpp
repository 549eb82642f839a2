/*
 * Measures kerning by letting HarfBuzz shape two characters together and comparing the width of
 * the result with the sum of their separate advances. The constructor loads the face and creates
 * one font and one buffer, which live until the destructor. Each measurement clears and refills
 * that buffer, so calls on one object must not overlap.
 */
#include "platform/common/pair_kerning.h"

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <stdexcept>

namespace Platform {
namespace {

// A value of 0 over the global range turns the feature off for the whole text.
constexpr hb_feature_t Off(hb_tag_t tag) {
  return {tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Ligatures and contextual alternates; kerning and the rest of the positioning stay on.
constexpr std::array kOwnShapesOnly{
    Off(HB_TAG('l', 'i', 'g', 'a')), Off(HB_TAG('c', 'l', 'i', 'g')),
    Off(HB_TAG('c', 'a', 'l', 't')), Off(HB_TAG('r', 'l', 'i', 'g'))};

}  // namespace

PairKerning::PairKerning(const char* path, unsigned face_index) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
  if (!blob) throw std::runtime_error(fmt::format("cannot read the font {}", path));
  hb_face_t* face = hb_face_create(blob, face_index);
  // The face holds its own reference to the blob, as the font later does to the face, so dropping
  // ours here frees nothing still in use.
  hb_blob_destroy(blob);
  // At the face's own scale, positions come in font units.
  font = hb_font_create(face);
  hb_ot_font_set_funcs(font);
  units_per_em = static_cast<float>(hb_face_get_upem(face));
  hb_face_destroy(face);
  buffer = hb_buffer_create();
}

PairKerning::~PairKerning() {
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
}

float PairKerning::Between(char32_t left, char32_t right) {
  std::array<hb_codepoint_t, 2> own{};
  // The glyphs that the characters map to directly serve both to detect substitutions and to look
  // up the unkerned advances.
  if (!hb_font_get_nominal_glyph(font, left, &own[0]) ||
      !hb_font_get_nominal_glyph(font, right, &own[1])) {
    return 0;
  }
  const std::array<uint32_t, 2> pair{left, right};
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
  // Set before the guess, which fills in only what is still unset: script and language. Left to
  // right keeps the glyphs in the order of the pair, even for a script that runs the other way.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, kOwnShapesOnly.data(), kOwnShapesOnly.size());

  unsigned count = 0;
  const hb_glyph_info_t* shapes = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // A single glyph means the two were joined, and a different one means it was replaced; either
  // way the advances below would not compare like with like.
  if (count != own.size() || shapes[0].codepoint != own[0] || shapes[1].codepoint != own[1]) {
    return 0;
  }
  // Both advances are summed because a font may put the adjustment on either glyph. With advances
  // of 600 and 650 that shape to 1170 in all, the change is -80, or -0.08 at 1000 units per em.
  const hb_position_t change = places[0].x_advance + places[1].x_advance -
                               hb_font_get_glyph_h_advance(font, own[0]) -
                               hb_font_get_glyph_h_advance(font, own[1]);
  return static_cast<float>(change) / units_per_em;
}

}  // namespace Platform
