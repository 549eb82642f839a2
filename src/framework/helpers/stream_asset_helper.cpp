#include "framework/helpers/stream_asset_helper.h"

#include <algorithm>

#include "framework/configs/channel.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix {
namespace {

std::vector<std::string> ReadList(std::string_view name) {
  const std::string text = LoaderHelper::TryGetBuiltInText(name).value_or("");
  std::vector<std::string> bundles;
  for (const std::string& line : StringExtension::Split(text, '\n')) {
    const std::string_view bundle = StringExtension::Trim(line);
    if (!bundle.empty()) bundles.emplace_back(bundle);
  }
  return bundles;
}

struct ShippedLists {
  std::vector<std::string> builds_files_both = ReadList("builds_files_both");
  std::vector<std::string> builds_local = ReadList("builds_local");
};

bool IsListed(const std::vector<std::string>& list, std::string_view file_name) {
  return std::ranges::any_of(
      list, [&](const std::string& entry) { return FileHelper::IsSameFile(entry, file_name); });
}

}  // namespace

const std::vector<std::string>& StreamAssetHelper::Locals() {
  return PerWorld<ShippedLists>().builds_local;
}

std::vector<std::string> StreamAssetHelper::Shipped() {
  std::vector<std::string> names = Locals();
  std::ranges::copy(PerWorld<ShippedLists>().builds_files_both, std::back_inserter(names));
  return names;
}

bool StreamAssetHelper::IsAtLocal(std::string_view file_name) {
  return IsListed(Locals(), file_name);
}

bool StreamAssetHelper::IsAtBoth(std::string_view file_name) {
  return FileHelper::IsSameFile(Channel::kManifestBundle, file_name) ||
         IsListed(PerWorld<ShippedLists>().builds_files_both, file_name);
}

}  // namespace Lumbrix
