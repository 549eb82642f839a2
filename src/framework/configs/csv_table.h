#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumbrix {

// One line of a table. Cells are split at commas (there is no quoting) and counted from 0. Reading
// is tolerant: a missing or malformed cell is empty, 0 or false.
class CsvRow {
 public:
  explicit CsvRow(std::string line) : line(std::move(line)) {}

  const std::string& Line() const { return line; }
  std::string Text(int column) const;  // trimmed
  int Int(int column) const;
  float Float(int column) const;
  bool Bool(int column) const;  // "true" in any case

 private:
  std::string line;
};

// Reads the comma-separated tables of the configuration bundle:
//
//   for (const CsvRow& row : CsvTable::Load("crops.csv")) crops.push_back({row.Text(0),
//   row.Int(1)});
class CsvTable {
 public:
  // The rows after the header, blank lines left out.
  static std::vector<CsvRow> Parse(std::string_view text);
  // The same for a text asset; no rows when it is missing.
  static std::vector<CsvRow> Load(std::string_view file_name);
};

}  // namespace Lumbrix
