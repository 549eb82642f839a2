/*
 * Compares Printable's result with the expected text for ordinary, control and malformed input.
 */
#include "platform/printable.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(PrintableTest, KeepsTextAndReplacesWhatATerminalOrABoxWouldObey) {
  const std::string replacement = "\xEF\xBF\xBD";
  // Only the control character itself is replaced, so the rest of an escape sequence stays as
  // text. The explicit length keeps the nul, and the split literal stops \x9B from taking in the
  // digits 31.
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"/home/ana/.local/share/quindle", "/home/ana/.local/share/quindle"},
      {"存档 ✓", "存档 ✓"},
      {"\x1b[2Jgone", replacement + "[2Jgone"},
      {"title\x1b]0;owned\x07", "title" + replacement + "]0;owned" + replacement},
      {"two\nlines\tand\r", "two lines and "},
      {std::string("nul\0", 4), "nul" + replacement},
      // C1 controls, the eight-bit escapes, and bytes that are not UTF-8.
      {"\xC2\x9B"
       "31m",
       replacement + "31m"},
      {"\xFF\xC3", replacement + replacement},
      {"\x7F", replacement},
  };
  for (const auto& each : cases) EXPECT_EQ(Printable(each.text), each.shown) << each.text;
}

}  // namespace
}  // namespace Platform
