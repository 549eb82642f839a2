// What a file in handlers/ needs. Such a file registers itself, so adding one changes no other:
//
//   BACKEND_TABLE(kHens, "CREATE TABLE IF NOT EXISTS hens (name TEXT PRIMARY KEY, eggs INTEGER)");
//
//   CountResponse CountEggs(Context& context, const CountRequest& request) {
//     Require(request.has_name());
//     CountResponse response;
//     for (const Row& hen : context.db.Run("SELECT eggs FROM hens WHERE name = ?",
//     {request.name()}))
//       response.set_eggs(hen.Int(0));
//     return response;
//   }
//   BACKEND_COMMAND(CountEggs, "barn", 101);  // answers POST /barn/101
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/database.h"
#include "platform/date_time.h"

namespace Platform {
class Random;
class Storage;
}  // namespace Platform

namespace Backend {

// A response's error_code.
enum class ErrorCode {
  kSuccess = 1,
  kNotFound = 404,
  kInternalError = 500,
  kInvalidParameter = 1001,
  kNotSupported = 1002,
};

// Thrown by a command to answer with that code, and the reason in the response's extra state.
// Whatever the command had changed is undone.
struct Refusal {
  ErrorCode code;
  std::string reason;
};

inline void Require(bool holds, ErrorCode otherwise = ErrorCode::kInvalidParameter) {
  if (!holds) throw Refusal{otherwise};
}

// Refuses a text that is longer than what the server keeps or sends, and says so.
void RequireAtMost(std::string_view text, size_t most_bytes, std::string_view what);

// What a command works with. It runs inside one transaction.
struct Context {
  Database& db;
  Platform::DateTime now;  // universal time
  Platform::Random& random;
};

// A GET request below a base path.
struct PageRequest {
  std::string origin;  // such as "http://127.0.0.1:8080"
  std::string path;    // what follows the base path; decoded, and not to be trusted
  // Its shipped files are what the server has for download.
  const Platform::Storage& files;
};

// What a page gives: its bytes, or a shipped file. A listener sends a file from the disk as it
// goes, so that a client that reads slowly holds no copy of it in memory.
using PageBody = std::variant<std::string, std::filesystem::path>;

// Every table, command and page of the back end.
struct Registry {
  using Command = std::function<std::string(Context&, const std::string& bytes, int request_id)>;
  // Gives the body, or nothing for a page that does not exist.
  using Page = std::optional<PageBody> (*)(const PageRequest&);

  static Registry& Get();

  template <class Request, class Response>
  bool AddCommand(const std::string& path, Response (*handler)(Context&, const Request&)) {
    const auto command = [handler](Context& context, const std::string& bytes, int request_id) {
      Request request;
      Require(request.ParseFromString(bytes));
      Response response = handler(context, request);
      response.set_error_code(static_cast<int>(ErrorCode::kSuccess));
      response.set_request_id(request_id);
      return response.SerializeAsString();
    };
    return commands.emplace(path, command).second;
  }
  bool AddPage(const std::string& base, Page page) { return pages.emplace(base, page).second; }
  bool AddTable(Sql statement) {
    tables.push_back(statement);
    return true;
  }

  std::map<std::string, Command> commands;
  std::map<std::string, Page> pages;
  std::vector<Sql> tables;
};

}  // namespace Backend

#define BACKEND_TABLE(name, statement) \
  [[maybe_unused]] const bool name = ::Backend::Registry::Get().AddTable(statement)
#define BACKEND_COMMAND(function, server, number)       \
  [[maybe_unused]] const bool k##function##Registered = \
      ::Backend::Registry::Get().AddCommand("/" server "/" #number, function)
#define BACKEND_PAGE(function, base)                    \
  [[maybe_unused]] const bool k##function##Registered = \
      ::Backend::Registry::Get().AddPage("/" base "/", function)
