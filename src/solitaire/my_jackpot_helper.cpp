/*
 * Turns a table of two sections into a single number, the prize of the level about to start. A
 * level that the first section lists takes its prize from there, and a level past the end of that
 * list gets one by a weighted draw from the second. The text is read and parsed anew at each call.
 */
#include "solitaire/my_jackpot_helper.h"

#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/math_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// A level or a weight, and a prize, for each row.
struct Section {
  std::vector<int> keys;
  std::vector<int> prizes;
};

// Reads rows of two integers from `line` on, and moves that past the line that ends them.
Section ReadSection(const std::vector<std::string>& lines, size_t& line) {
  Section section;
  while (line < lines.size()) {
    // The index moves on before the row is tested, so the row that ends one section is used up and
    // the next call starts below it.
    const std::string& row = lines[line++];
    const std::optional<int> key = StringExtension::TryReadSplit32(row, 0);
    const std::optional<int> prize = StringExtension::TryReadSplit32(row, 1);
    if (!key || !prize) break;
    section.keys.push_back(*key);
    section.prizes.push_back(*prize);
  }
  return section;
}

// Such a row would pass for the end of its section and cut off the rows below it, so the whole
// table is refused instead.
bool LacksPrize(const std::string& row) {
  return row.find(',') == row.npos && StringExtension::TryReadSplit32(row, 0);
}

// The sum is taken in 64 bits, so that weights which together exceed an int are noticed and do not
// wrap around.
bool CanDraw(const std::vector<int>& weights) {
  std::int64_t sum = 0;
  for (const int weight : weights) {
    if (weight < 0) return false;
    sum += weight;
  }
  return sum > 0 && sum <= std::numeric_limits<int>::max();
}

}  // namespace

int MyJackpotHelper::StartJackpot() {
  const std::vector<std::string> lines =
      StringExtension::Split(LoaderHelper::GetText("jackpot_config.csv").value_or(""), '\n');
  if (std::ranges::any_of(lines, LacksPrize)) return 0;
  size_t line = 1;  // after the header
  const Section levels = ReadSection(lines, line);
  const Section lots = ReadSection(lines, line);

  const int level = MySolitaireHelper::GetPlayLevel() + 1;
  if (const auto row = std::ranges::find(levels.keys, level); row != levels.keys.end()) {
    return levels.prizes[row - levels.keys.begin()];
  }
  // The last key stands for the highest, so the list has to ascend. With levels 3 and 8 listed,
  // level 5 gives 0 and level 9 goes to the draw.
  const bool listed = !levels.keys.empty() && level <= levels.keys.back();
  return listed || !CanDraw(lots.keys) ? 0 : lots.prizes[MathHelper::Random(lots.keys)];
}

}  // namespace Quindle
