/*
 * Hashes bytes with XXH3, padding each half with zeros to keep the text's length fixed.
 */
#include "platform/common/hash.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace Platform {

std::string Hash128(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}  // namespace Platform
