/*
 * Cuts a command's text into words, and makes numbers, points and JSON of them, by moving the
 * front of one view, `rest`. Between calls it is empty or starts at a word, which AtEnd relies on.
 * The characters stay the caller's and must outlive the Arguments.
 */
#include "tools/drive/arguments.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"

namespace Drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

template <class T>
std::optional<T> Parse(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the word: as an int "12" passes, while "12x" and "3.5" do not. from_chars
  // also reads "inf" and "nan" as doubles, which the last test refuses.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view text)
    : rest(text.substr(0, text.find_last_not_of(kSpaces) + 1)) {
  Skip(0);
}

void Arguments::Skip(size_t count) {
  rest.remove_prefix(std::min(rest.find_first_not_of(kSpaces, count), rest.size()));
}

bool Arguments::AtNumber() const {
  return !AtEnd() && Parse<double>(Arguments(*this).Word()).has_value();
}

std::string Arguments::Word() {
  if (AtEnd()) throw Failure("too few arguments");
  const bool quoted = rest.starts_with('"');
  if (quoted) rest.remove_prefix(1);
  std::string word(rest.substr(0, rest.find_first_of(quoted ? "\"" : kSpaces)));
  // The one more is the closing quote or the space: `"a b" c` gives `a b`, and skipping 4 leaves
  // `c`. At the end of the text Skip leaves `rest` empty.
  Skip(word.size() + 1);
  return word;
}

bool Arguments::Take(std::string_view word) {
  // Read from a copy, so a word that differs stays for the next call.
  if (AtEnd() || Arguments(*this).Word() != word) return false;
  Word();
  return true;
}

double Arguments::Number() {
  const std::string word = Word();
  if (const auto number = Parse<double>(word)) return *number;
  throw Failure(word + " is not a number");
}

int Arguments::Integer() {
  const std::string word = Word();
  if (const auto number = Parse<int>(word)) return *number;
  throw Failure(word + " is not a whole number");
}

Engine::Vec2 Arguments::CanvasPoint() {
  const double x = Number();
  return Engine::Vec2(x, Number()) / Engine::kPixelsPerUnit;
}

std::string Arguments::Text() { return std::string(std::exchange(rest, {})); }

nlohmann::ordered_json Arguments::Json() { return ParseJson(Text()); }

nlohmann::ordered_json ParseJson(std::string_view text) {
  std::string problem;
  std::optional<nlohmann::ordered_json> value = Engine::ReadJsonText(text, false, &problem);
  if (!value) throw Failure(fmt::format("not JSON: {}: {}", problem, text));
  return std::move(*value);
}

}  // namespace Drive
