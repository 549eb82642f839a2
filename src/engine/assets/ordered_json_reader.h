#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"

namespace Engine {

// Builds a value whose objects keep the order of their keys from the parser's events. The parser's
// own builder looks each key up among all those before it in the object, which takes minutes for a
// few hundred thousand keys; this one appends each member and looks for repeated keys once the
// object is whole, by sorting them. It is a template only so that a test can count the comparisons
// of keys.
template <class Json>
class OrderedJsonReader final : public nlohmann::json_sax<Json> {
 public:
  using typename nlohmann::json_sax<Json>::number_integer_t;
  using typename nlohmann::json_sax<Json>::number_unsigned_t;
  using typename nlohmann::json_sax<Json>::number_float_t;
  using typename nlohmann::json_sax<Json>::string_t;
  using typename nlohmann::json_sax<Json>::binary_t;

  static std::optional<Json> Read(std::string_view text, bool comments, std::string* problem) {
    OrderedJsonReader reader;
    if (text.size() > kMostJsonTextBytes) {
      reader.problem = fmt::format("it is longer than {} MB", kMostJsonTextBytes >> 20);
    } else if (Json::sax_parse(text, &reader, Json::input_format_t::json,
                               /*strict=*/true, /*ignore_comments=*/comments)) {
      return std::move(reader.root);
    }
    if (problem) *problem = std::move(reader.problem);
    return std::nullopt;
  }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool end_object() override {
    KeepLastOfEachKey(open.back()->template get_ref<Object&>());
    return Close();
  }

  bool key(string_t& name) override {
    // The map's own emplace would look for the key first.
    Members& members = open.back()->template get_ref<Object&>();
    next = &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    // Without the library's "[json.exception.parse_error.101] " in front.
    const std::string_view reason = error.what();
    problem = reason.substr(std::min(reason.size(), reason.find("] ") + 2));
    return false;
  }

 private:
  using Object = typename Json::object_t;
  using Members = typename Object::Container;

  OrderedJsonReader() = default;

  // Where the next value goes: the root, the member just named, or the end of an open array.
  Json* Place() {
    if (open.empty()) return &root;
    if (open.back()->is_array()) return &open.back()->emplace_back();
    return std::exchange(next, nullptr);
  }

  bool Add(Json value) {
    *Place() = std::move(value);
    return true;
  }

  bool Open(Json container) {
    if (open.size() == kMostJsonDepth) {
      problem = fmt::format("it nests more than {} deep", kMostJsonDepth);
      return false;
    }
    Json* place = Place();
    *place = std::move(container);
    open.push_back(place);
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  static void KeepLastOfEachKey(Members& members) {
    if (members.size() < 2) return;
    std::vector<std::size_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // By key, and in the order of the text among equal keys.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
      const int compared = members[a].first.compare(members[b].first);
      return compared != 0 ? compared < 0 : a < b;
    });
    std::vector<bool> dropped(members.size());
    bool repeats = false;
    for (std::size_t i = 1; i < order.size(); ++i) {
      const std::size_t first = order[i - 1], later = order[i];
      if (members[first].first != members[later].first) continue;
      members[first].second = std::move(members[later].second);
      order[i] = first;  // where a third of the same key goes too
      dropped[later] = repeats = true;
    }
    if (!repeats) return;
    Members kept;
    kept.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (!dropped[i]) kept.emplace_back(members[i].first, std::move(members[i].second));
    }
    members = std::move(kept);
  }

  Json root;
  std::vector<Json*> open;
  Json* next = nullptr;
  std::string problem;
};

}  // namespace Engine
