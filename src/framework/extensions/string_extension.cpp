#include "framework/extensions/string_extension.h"

#include <algorithm>
#include <utility>

#include "framework/extensions/number_text.h"

namespace Lumbrix::StringExtension {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::optional<unsigned> TryReadSplitUint(std::string_view line, int dex, char separator) {
  return ParseNumber<unsigned>(ReadSplitString(line, dex, separator));
}

std::optional<int> TryReadSplit32(std::string_view line, int dex, char separator) {
  return ParseNumber<int>(ReadSplitString(line, dex, separator));
}

int ReadSplit32(std::string_view line, int dex, char separator) {
  return TryReadSplit32(line, dex, separator).value_or(0);
}

float ReadSplitFloat(std::string_view line, int dex, char separator) {
  return ParseNumber<float>(ReadSplitString(line, dex, separator)).value_or(0);
}

std::string ReadSplitString(std::string_view line, int dex, char separator) {
  const std::vector<std::string> fields = Split(line, separator);
  return dex >= 0 && dex < std::ssize(fields) ? std::string(Trim(fields[dex])) : "";
}

}  // namespace Lumbrix::StringExtension
