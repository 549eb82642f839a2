#include "platform/random.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Platform {

// SplitMix64, under which even neighbouring seeds give unrelated sequences.
uint64_t Random::Bits() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const auto count = static_cast<uint64_t>(std::abs(int64_t{max} - min));
  const auto steps = static_cast<int64_t>(Bits() % count);
  return static_cast<int>(min < max ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
  // In two statements, so that no compiler fuses them into one differently rounded operation.
  const float offset = (max - min) * Value();
  return min + offset;
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

std::string Random::NewGuid() {
  const uint64_t high = Bits();
  const uint64_t low = Bits();
  // The fixed bits mark it as a random identifier (RFC 4122, version 4).
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                     high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace Platform
