#include <stdexcept>

#include "framework/extensions/string_extension.h"

namespace Lumbrix::StringExtension {
namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3F;
constexpr std::size_t kGroupSize = 4;
constexpr int kMaxPadding = 2;

}  // namespace

std::string TOBase64(std::string_view content) {
  std::string text;
  unsigned pending = 0;
  int bits = 0;
  for (const unsigned char byte : content) {
    pending = pending << kByteBits | byte;
    for (bits += kByteBits; bits >= kDigitBits; bits -= kDigitBits) {
      text += kBase64Digits[pending >> (bits - kDigitBits) & kDigitMask];
    }
  }
  if (bits > 0) text += kBase64Digits[pending << (kDigitBits - bits) & kDigitMask];
  while (text.size() % kGroupSize != 0) text += '=';
  return text;
}

std::string TOBase64(int content) { return TOBase64(std::to_string(content)); }

std::optional<std::string> TryFromBase64(std::string_view content) {
  content = Trim(content);
  if (content.size() % kGroupSize != 0) return std::nullopt;
  for (int i = 0; i < kMaxPadding && content.ends_with('='); ++i) content.remove_suffix(1);

  std::string bytes;
  unsigned pending = 0;
  int bits = 0;
  for (const char c : content) {
    const std::size_t digit = kBase64Digits.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    pending = pending << kDigitBits | digit;
    bits += kDigitBits;
    if (bits < kByteBits) continue;
    bits -= kByteBits;
    bytes += static_cast<char>(pending >> bits);
  }
  return bytes;
}

std::string FromBase64(std::string_view content) {
  std::optional<std::string> bytes = TryFromBase64(content);
  if (!bytes) throw std::invalid_argument("the text is not Base64");
  return std::move(*bytes);
}

}  // namespace Lumbrix::StringExtension
