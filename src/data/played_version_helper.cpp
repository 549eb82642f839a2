/*
 * Keeps one list of versions and one of platforms in the save document. AddOnce appends a value
 * the first time it is seen, so the order of a list is the order of first runs and its front is
 * the oldest entry. The queries read the list anew from the document at each call.
 */
#include "data/played_version_helper.h"

#include <algorithm>

#include "data/game_data_helper.h"
#include "data/version.h"
#include "framework/json/json_record.h"
#include "platform/device.h"

namespace Quindle {
namespace {

constexpr const char* kPlayVersions = "play_versions";
constexpr const char* kPlayPlatforms = "play_platforms";

std::vector<std::string> ReadList(std::string_view key) {
  return FromJson<std::vector<std::string>>(GameDataHelper::Get().GetValue(key));
}

// False when the list has it already.
bool AddOnce(std::string_view key, const std::string& item) {
  // This test keeps the entries unique, and its outcome is what tells RevicePlayVersion that a
  // version is new.
  if (std::ranges::count(ReadList(key), item) > 0) return false;
  GameDataHelper::Get().Edit({key}).Append(item);
  return true;
}

}  // namespace

void PlayedVersionHelper::RevicePlayPlatform() {
  AddOnce(kPlayPlatforms, GetHost().device().platform_name);
}

bool PlayedVersionHelper::RevicePlayVersion() {
  return AddOnce(kPlayVersions, GetHost().device().app_version);
}

std::vector<std::string> PlayedVersionHelper::PlayedVersions() { return ReadList(kPlayVersions); }

bool PlayedVersionHelper::IsPlayedVersion(std::string_view version) {
  return std::ranges::count(PlayedVersions(), version) > 0;
}

bool PlayedVersionHelper::IsPlayedLowVersion(std::string_view version) {
  const std::optional<Version> asked = Version::Parse(version);
  // Compares number by number, so a played 1.9 counts as lower than an asked 1.10, which comparing
  // the texts would get wrong.
  return asked && std::ranges::any_of(PlayedVersions(), [&](const std::string& text) {
           const std::optional<Version> played = Version::Parse(text);
           return played && *played <= *asked;
         });
}

std::string PlayedVersionHelper::FirstVersion() {
  const std::vector<std::string> versions = PlayedVersions();
  return versions.empty() ? GetHost().device().app_version : versions.front();
}

}  // namespace Quindle
