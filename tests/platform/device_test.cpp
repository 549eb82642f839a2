/*
 * Checks how locale names become language names, and which addresses a link opener lets through to
 * its record.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_link_opener.h"

namespace Platform {
namespace {

TEST(DeviceTest, NamesTheLanguageOfALocale) {
  // Region decides between the two Chinese scripts, and fil must not pass for fi, Finnish, by its
  // first two letters.
  const std::pair<const char*, const char*> cases[] = {{"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh_TW.UTF-8", "ChineseTraditional"},
                                                       {"de", "German"},
                                                       {"C.UTF-8", "English"},
                                                       {"fil_PH", "Unknown"},
                                                       {"", "Unknown"}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(Device::LanguageOfLocale(locale), language);
}

TEST(LinkOpenerTest, OpensOnlyWebAndMailAddresses) {
  RecordingLinkOpener links;
  for (const char* url : {"file:///etc/passwd", "--help", "game.desktop", "https://a.example/"}) {
    links.Open(url);
  }
  // Comparing the whole list shows that the three others were dropped.
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://a.example/"});
}

}  // namespace
}  // namespace Platform
