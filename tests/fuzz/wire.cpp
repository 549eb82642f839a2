/*
 * Packs fields into the protocol-buffers wire form and unpacks them again. ReadWire and WriteWire
 * both work through TakeNumber and PutNumber, which hold a number as base-128 digits, lowest
 * first. Traffic lays out its pairs as such fields, and parsing it never fails: a malformed
 * message gives no entries.
 */
#include "fuzz/wire.h"

namespace Fuzz {
namespace {

constexpr int kKindBits = 3;
constexpr std::uint64_t kNumberKind = 0;
constexpr std::uint64_t kBytesKind = 2;
constexpr int kDigitBits = 7;
constexpr unsigned kMoreDigits = 1 << kDigitBits;

// The top bit of a byte says that more follow, so 0xAC 0x02 is 44 + (2 << 7) = 300. It fails when
// the text ends too early or a tenth byte still asks for more.
std::optional<std::uint64_t> TakeNumber(std::string_view& rest) {
  std::uint64_t number = 0;
  for (int shift = 0; shift < 64 && !rest.empty(); shift += kDigitBits) {
    const auto digit = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    number |= std::uint64_t{digit % kMoreDigits} << shift;
    if (digit < kMoreDigits) return number;
  }
  return std::nullopt;
}

void PutNumber(std::string& message, std::uint64_t number) {
  for (; number >= kMoreDigits; number >>= kDigitBits) {
    message += static_cast<char>(number | kMoreDigits);
  }
  message += static_cast<char>(number);
}

}  // namespace

std::optional<std::vector<WireField>> ReadWire(std::string_view message) {
  std::vector<WireField> fields;
  while (!message.empty()) {
    const auto key = TakeNumber(message);
    const auto number = TakeNumber(message);
    if (!key || !number) return std::nullopt;
    WireField& field = fields.emplace_back(WireField{*key >> kKindBits, *number});
    const std::uint64_t kind = *key % (1 << kKindBits);
    if (kind == kNumberKind) continue;
    // For bytes the number is their length. remove_prefix must not go past the end, so a longer
    // claim is refused first.
    if (kind != kBytesKind || *number > message.size()) return std::nullopt;
    field.bytes = message.substr(0, *number);
    message.remove_prefix(*number);
  }
  return fields;
}

std::string WriteWire(const std::vector<WireField>& fields) {
  std::string message;
  for (const WireField& field : fields) {
    // Tag 1 with bytes gives the key 1 << 3 | 2 = 10.
    PutNumber(message, field.tag << kKindBits | (field.bytes ? kBytesKind : kNumberKind));
    PutNumber(message, field.bytes ? field.bytes->size() : field.number);
    message += field.bytes.value_or("");
  }
  return message;
}

Traffic Traffic::Parse(std::string_view input) {
  const std::vector<WireField> fields = ReadWire(input).value_or(std::vector<WireField>());
  Traffic traffic;
  // Fields pair up by position, whatever their tags, and a last one without a partner is dropped.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    traffic.entries.push_back({fields[i].bytes.value_or(""), fields[i + 1].bytes.value_or("")});
  }
  return traffic;
}

std::string Traffic::Serialize() const {
  std::vector<WireField> fields;
  for (const auto& [path, body] : entries) {
    fields.push_back({.tag = 1, .bytes = path});
    fields.push_back({.tag = 2, .bytes = body});
  }
  return WriteWire(fields);
}

}  // namespace Fuzz
