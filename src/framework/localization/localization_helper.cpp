/*
 * Loads flat JSON text tables and answers lookups from them. A region's table is parsed once and
 * kept per world under the region alone, not the language, so a change of language shows only
 * after Clear; tables from bundles are parsed on each call. Copies share one immutable table, so a
 * helper taken before Clear keeps answering with the old texts.
 */
#include "framework/localization/localization_helper.h"

#include <map>

#include "engine/core/misses.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/localization/language_config.h"

namespace Lumbrix {
namespace {

struct Cache {
  std::map<std::string, LocalizationHelper, std::less<>> instances;
  Event<> on_clear;
};

std::string TableFileName() {
  return LanguageConfig::GetLanguageConfig().GetLanguageFile() + ".json";
}

}  // namespace

struct LocalizationHelper::Table {
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<std::string> keys;  // in the file's order
};

LocalizationHelper::LocalizationHelper(std::string_view text) {
  const JsonValue json = JsonValue::Parse(text).value_or(JsonValue());
  // An empty text is how Get asks for an empty table, so it is not logged as an error.
  if (!text.empty() && !json.IsObject()) LogError("a text table is not a JSON object");
  Table table;
  for (const auto& [key, value] : json.Members()) {
    // A value that gives no text is stored as empty, so its key still counts as present and
    // GetString returns "" rather than the default.
    table.texts.emplace(key, value.AsText().value_or(""));
    table.keys.push_back(key);
  }
  dictionarys = std::make_shared<const Table>(std::move(table));
}

LocalizationHelper LocalizationHelper::Get(std::string_view path) {
  const std::string_view region = path.empty() ? kNormalRegions : path;
  auto& instances = PerWorld<Cache>().instances;
  if (const auto cached = instances.find(region); cached != instances.end()) return cached->second;

  const std::string file_name = std::string(region) + "/" + TableFileName();
  const std::optional<std::string> text = LoaderHelper::GetText(file_name);
  if (!text) {
    LogHelper::LogWarning("no text table " + file_name);
    return LocalizationHelper("");
  }
  return instances.emplace(region, LocalizationHelper(*text)).first->second;
}

LocalizationHelper LocalizationHelper::Get(const std::vector<std::string>& assetbundles) {
  std::optional<std::string> text = LoaderHelper::TryGetText(assetbundles, TableFileName());
  if (!text) {
    text = LoaderHelper::TryGetText(assetbundles, std::string(LanguageConfig::kFallback) + ".json");
  }
  return LocalizationHelper(text.value_or(""));
}

void LocalizationHelper::Clear() {
  // The cache is emptied before the event fires, so a listener that calls Get loads the new
  // language.
  PerWorld<Cache>().instances.clear();
  OnClear().Invoke();
}

Event<>& LocalizationHelper::OnClear() { return PerWorld<Cache>().on_clear; }

std::string LocalizationHelper::GetString(std::string_view key,
                                          std::string_view default_vault) const {
  // An empty key returns before the lookup, so it is neither recorded as a miss nor replaced by
  // the default.
  if (key.empty()) return "";
  const auto found = dictionarys->texts.find(key);
  if (found != dictionarys->texts.end()) return found->second;
  RecordMiss("text", key);
  return std::string(default_vault.empty() ? key : default_vault);
}

bool LocalizationHelper::ContainsKey(std::string_view key) const {
  return dictionarys->texts.contains(key);
}

std::vector<std::string> LocalizationHelper::GetKeys() const { return dictionarys->keys; }

std::string LocalizationHelper::GetCultureInfo() const {
  LogHelper::LogWarning("You need add key 'CultureInfo' in json file.");
  return GetString("CultureInfo", "en-US");
}

}  // namespace Lumbrix
