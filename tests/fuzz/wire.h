#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// One field of a protocol-buffers message, read without its contract. Ours hold only whole numbers
// and runs of bytes.
struct WireField {
  std::uint64_t tag = 0;
  std::uint64_t number = 0;
  std::optional<std::string> bytes;  // in place of the number
};

std::optional<std::vector<WireField>> ReadWire(std::string_view message);
std::string WriteWire(const std::vector<WireField>& fields);

// Requests or replies in the order they were sent. As an input this is itself a message, with
// paths and bodies in turn, so that changes reach into the bodies.
struct Traffic {
  struct Entry {
    std::string path;
    std::string body;
  };

  static Traffic Parse(std::string_view input);
  std::string Serialize() const;

  std::vector<Entry> entries;
};

}  // namespace Fuzz
