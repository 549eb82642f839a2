/*
 * Keeps two maps in step: `values` answers reads at once, and `unsaved` gathers what Flush() hands
 * to Commit(). Load() refills the first and empties the second, so freshly loaded values are not
 * written back.
 */
#include "platform/preferences.h"

namespace Platform {

template <typename T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  // Setting an equal value again queues nothing. A new key must get past this, as try_emplace has
  // just made its entry equal.
  if (!added && entry->second == value) return;
  entry->second = value;
  unsaved[entry->first] = std::move(value);
}

void Preferences::Delete(std::string_view key) {
  const std::string name(key);
  // The empty optional stands for a deletion, and also replaces a value that was set but not yet
  // flushed.
  if (values.erase(name) > 0) unsaved[name] = std::nullopt;
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) unsaved[key] = std::nullopt;
  values.clear();
}

Status Preferences::Flush() {
  if (unsaved.empty()) return Status::Ok();
  Status status = Commit(unsaved);
  if (status) unsaved.clear();
  return status;
}

void Preferences::Load(Values stored) {
  values = std::move(stored);
  unsaved.clear();
}

}  // namespace Platform
