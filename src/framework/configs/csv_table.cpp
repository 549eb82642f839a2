/*
 * Reads cells by handing the whole line and a column number to the string helpers at each call, so
 * a row stores no split cells.
 */
#include "framework/configs/csv_table.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix {

using namespace StringExtension;

std::string CsvRow::Text(int column) const { return ReadSplitString(line, column); }

int CsvRow::Int(int column) const { return ReadSplit32(line, column); }

float CsvRow::Float(int column) const { return ReadSplitFloat(line, column); }

bool CsvRow::Bool(int column) const { return ParseBool(Text(column)).value_or(false); }

std::vector<CsvRow> CsvTable::Parse(std::string_view text) {
  std::vector<CsvRow> rows;
  for (std::string& line : Split(text, '\n')) {
    if (!Trim(line).empty()) rows.emplace_back(std::move(line));
  }
  // The first line that is not blank is taken as the header. The check matters because erasing
  // from an empty vector is undefined.
  if (!rows.empty()) rows.erase(rows.begin());
  return rows;
}

std::vector<CsvRow> CsvTable::Load(std::string_view file_name) {
  return Parse(LoaderHelper::GetText(file_name).value_or(""));
}

}  // namespace Lumbrix
