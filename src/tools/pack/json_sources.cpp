/*
 * Parses JSON sources strictly and joins the members of several files into one object. Every file
 * goes through Parse, so syntax errors and repeated keys are reported with the file they are in.
 */
#include "tools/pack/json_sources.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Pack {
namespace {

using Json = nlohmann::json;

Json Parse(const SourceFile& file) {
  // A stack with one set of keys for each object still open, so the same key may occur in an outer
  // and an inner object.
  std::vector<std::set<std::string>> keys_of_open_objects;
  const auto watch_keys = [&](int, Json::parse_event_t event, Json& value) {
    if (event == Json::parse_event_t::object_start) keys_of_open_objects.emplace_back();
    if (event == Json::parse_event_t::object_end) keys_of_open_objects.pop_back();
    if (event == Json::parse_event_t::key && !keys_of_open_objects.back().insert(value).second) {
      throw ContentError(file.path, fmt::format("the key {} occurs twice", value.dump()));
    }
    return true;
  };
  try {
    return Json::parse(file.bytes, watch_keys);
  } catch (const Json::exception& error) {
    // With no space in the message, npos + 1 wraps to 0 and the message is kept whole.
    const std::string_view message = error.what();  // begins with the exception's "[name] "
    throw ContentError(file.path, std::string(message.substr(message.find(' ') + 1)));
  }
}

}  // namespace

std::string MergeJson(std::span<const SourceFile> files) {
  if (files.size() == 1) {
    // Parsed for its faults alone. The bytes are returned untouched, so formatting survives, and a
    // single file may hold an array or a plain value.
    Parse(files[0]);
    return files[0].bytes;
  }
  Json merged = Json::object();
  // Which file first brought each top-level key, for the message below.
  std::map<std::string, std::string> origins;
  for (const SourceFile& file : files) {
    const Json part = Parse(file);
    if (!part.is_object()) throw ContentError(file.path, "must hold one JSON object");
    for (const auto& member : part.items()) {
      const auto [origin, added] = origins.emplace(member.key(), file.path);
      if (!added) {
        throw ContentError(
            file.path, fmt::format("the key \"{}\" is also in {}", member.key(), origin->second));
      }
    }
    merged.update(part);
  }
  return merged.dump();
}

}  // namespace Pack
