/*
 * Looks up values in the channel's table and turns them, or a caller's text, into links for the
 * host to open. A lookup walks the table line by line and stops at the first row with the key, so
 * a later duplicate has no effect.
 */
#include "services/platform/platform_helper.h"

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "platform/device.h"
#include "platform/http_message.h"
#include "platform/link_opener.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {
namespace {

constexpr int kKeyColumn = 1;
constexpr int kValueColumn = 2;

}  // namespace

std::optional<std::string> PlatformHelper::ReadConfig(std::string_view key) {
  using namespace StringExtension;
  // The table need not have a header, so its first line counts too.
  const std::string table = LoaderHelper::GetText(GetBundleRootPath() + ".csv").value_or("");
  for (const std::string& line : Split(table, '\n')) {
    if (!line.empty() && ReadSplitString(line, kKeyColumn) == key) {
      return ReadSplitString(line, kValueColumn);
    }
  }
  return std::nullopt;
}

void PlatformHelper::OpenConfiguredLink(std::string_view key) {
  // Only a key without a row gives nothing; a row whose value is empty still counts as found and
  // is passed on.
  if (const std::optional<std::string> link = ReadConfig(key)) GetHost().links().Open(*link);
}

void PlatformHelper::OpenWebPage(const std::string& url) {
  if (Platform::IsWebAddress(url)) GetHost().links().Open(url);
}

void PlatformHelper::SendEmail(std::string_view subject, std::string_view body) {
  // Subject and body are encoded because a raw "&" in either would end its field and start
  // another.
  GetHost().links().Open(fmt::format("mailto:{}?subject={}&body={}",
                                     ReadConfig("support_email").value_or(""),
                                     Platform::UrlEncode(subject), Platform::UrlEncode(body)));
}

void PlatformHelper::ApplicationQuit() { RequestQuit(); }

std::string PlatformHelper::GetLanguage() { return GetHost().device().system_language; }

std::string PlatformHelper::GetCountry() {
  const std::string& country = GetHost().device().country;
  // Until the store is ready this fallback gives "Unknow", so an early call can differ from a
  // later one.
  return country.empty() ? OrvelPurchasingHelper::Get().GetCountryCode() : country;
}

}  // namespace Quindle
