#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/common/files.h"

struct sqlite3;

namespace Backend {

// One row of a query's result. A column of another type, or NULL, reads as 0 or empty.
class Row {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  explicit Row(std::vector<Value> columns) : columns(std::move(columns)) {}

  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  std::vector<Value> columns;
};

// The text of a statement. Only a constant converts to it, so nothing that a request carries can
// become SQL.
struct Sql {
  consteval Sql(const char* text) : text(text) {}
  const char* text;
};

// An SQLite file. Every failure throws.
class Database {
 public:
  Database(const std::filesystem::path& file, Platform::Durability durability);

  // Runs one statement, with a parameter for each "?", and gives the rows that it selects.
  std::vector<Row> Run(Sql sql, std::initializer_list<Row::Value> parameters = {});
  // Keeps all that `work` changes, or nothing when it throws.
  void Transaction(const std::function<void()>& work);

 private:
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Backend
