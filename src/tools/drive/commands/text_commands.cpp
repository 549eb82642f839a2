// Reading labels.

#include "engine/text/break_hint.h"
#include "engine/ui/text.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

// The node's own text or, as of a button, the first one below it, as a reader sees it.
std::string TextAt(const std::string& path) {
  const Ref<Text> label = FindNode(path).InChildren<Text>();
  if (!label) throw Failure(path + " shows no text");
  return WithoutBreakHints(label->GetText());
}

void PrintText(Driver&, Arguments& arguments) { fmt::print("{}\n", TextAt(arguments.Word())); }
DRIVE_COMMAND(PrintText, "text", "PATH: prints a label's text");

void ExpectText(Driver& driver, Arguments& arguments) {
  const std::string actual = TextAt(arguments.Word());
  const std::string expected = arguments.Text();
  const bool has_words =
      std::ranges::any_of(expected, [](unsigned char c) { return std::isalpha(c); });
  if (has_words && driver.ignores_wording) return;
  if (actual != expected) throw Failure(fmt::format("it is \"{}\"", actual));
}
DRIVE_COMMAND(ExpectText, "expect-text",
              "PATH TEXT: fails unless the label shows the rest of the line");

}  // namespace
}  // namespace Drive
