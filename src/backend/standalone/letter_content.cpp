#include "backend/standalone/letter_content.h"

#include <set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// As deep as the game reads.
constexpr std::size_t kDeepest = 128;

// Follows the parser's events, and stops at the first that the game would refuse.
class ContentCheck final : public nlohmann::json::json_sax_t {
 public:
  std::string problem;
  bool is_object = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Refuse("expected JSON"); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (open.back().keys.insert(name).second) return true;
    return Refuse(fmt::format("the key \"{}\" is repeated", name));
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return Refuse("expected a JSON object");
  }

 private:
  struct Container {
    std::set<std::string> keys;
  };

  bool Value() { return !open.empty() || Refuse("expected a JSON object"); }

  bool Open(bool object) {
    if (open.empty()) is_object = object;
    open.emplace_back();
    return open.size() <= kDeepest ||
           Refuse(fmt::format("it nests deeper than the {} levels that the game reads", kDeepest));
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  bool Refuse(std::string reason) {
    problem = std::move(reason);
    return false;
  }

  std::vector<Container> open;
};

}  // namespace

std::string FindLetterContentProblem(const std::string& content) {
  ContentCheck check;
  if (!nlohmann::json::sax_parse(content, &check)) return check.problem;
  return check.is_object ? "" : "expected a JSON object";
}

}  // namespace Backend
