#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/configs/channel.h"

namespace Quindle {

// What depends on the store channel and the operating system: the channel's table of links, ids and
// rules, and the ways out of the game.
class PlatformHelper {
 public:
  static std::string GetBundleRootPath() { return Lumbrix::Channel::kBundleRoot; }
  static std::string GetPlatformString() { return Lumbrix::Channel::kStore; }
  static std::string GetPlatformName() { return Lumbrix::Channel::kPlatformFolder; }

  // A value of the channel's table, which is read anew each time; absent without a row.
  static std::optional<std::string> ReadConfig(std::string_view key);

  // Opens the address that the table holds under `key`; nothing when it holds none.
  static void OpenConfiguredLink(std::string_view key);
  static void JoinMarket() { OpenConfiguredLink("storeUrl"); }
  static void RateApp() { OpenConfiguredLink("storeRateUrl"); }
  // For an address that a server or a page has given: nothing happens unless it is http or https.
  static void OpenWebPage(const std::string& url);
  // Opens a mail to support.
  static void SendEmail(std::string_view subject, std::string_view body);

  // Ends the app as closing the window does, so the game is saved.
  static void ApplicationQuit();

  // The device's language, such as "English".
  static std::string GetLanguage();
  // The device's three-letter country code, or else the store's currency, or else "Unknow".
  static std::string GetCountry();
};

}  // namespace Quindle
