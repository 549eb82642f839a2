#pragma once

#include <array>

namespace Platform {

// The room that a typeface keeps clear beside the ink of a character, in the font's units.
struct SideBearings {
  int left = 0;
  int right = 0;

  bool operator==(const SideBearings&) const = default;
};

// Of '0' to '9'.
using DigitBearings = std::array<SideBearings, 10>;

// What to take off either side of each digit's cell, so that none stands apart from its neighbours
// in a number. A digit that keeps more room than every other digit on both sides, and so leaves a
// hole either side of it, is brought to the middle of theirs. A digit that is wide on one side
// only, as a 1 may be, keeps its cell, and so do digits that are spaced alike.
DigitBearings DigitTrims(const DigitBearings& digits);

}  // namespace Platform
