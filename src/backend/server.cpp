/*
 * Answers requests from what the registry holds: a GET goes to the first page whose base begins
 * its path, and any other method to the command registered under exactly its path. A command runs
 * through Transact, which takes the lock, opens the database if need be and wraps the work in a
 * transaction, while a page is given only the storage and takes no lock. Serve makes this choice
 * and may give a file's path, which Handle reads into a body. A handler refuses by throwing, and
 * RunCommand turns that into a response with an error code, still under status 200.
 */
#include "backend/server.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include <google/protobuf/stubs/strutil.h>

#include "platform/clock.h"
#include "platform/common/files.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/storage.h"
#include "proto/base.pb.h"

namespace Backend {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;

constexpr const char* kStandInHost = "quindle.invalid";
constexpr const char* kDataFile = "server.sqlite";
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

// A command's form has two fields. One of many more is not decoded at all, so that it costs no more
// than a count of its separators.
constexpr std::ptrdiff_t kMostFormFields = 16;

// The two fields of a posted command.
struct Form {
  explicit Form(const std::string& body) {
    // Fifteen separators make sixteen fields and are decoded; a sixteenth separator leaves the id
    // 0 and the args unset, which RunCommand refuses.
    if (std::count(body.begin(), body.end(), '&') >= kMostFormFields) return;
    for (const auto& [name, value] : Platform::DecodeForm(body)) {
      // A value that is no number, or too large for an int, leaves the id at 0.
      if (name == "requestId") std::from_chars(value.data(), value.data() + value.size(), id);
      std::string bytes;
      // Args that are not valid Base64 stay unset, which differs from empty args: those are a
      // message with no field set.
      if (name == "args" && google::protobuf::Base64Unescape(value, &bytes)) args = bytes;
    }
  }

  int id = 0;
  std::optional<std::string> args;
};

// Every response begins with the fields of this one.
std::string ErrorResponse(ErrorCode code, int request_id, const std::string& reason = {}) {
  Quindle::ProtoData::BaseResponse response;
  response.set_error_code(static_cast<int>(code));
  response.set_request_id(request_id);
  if (!reason.empty()) response.set_extra_state(reason);
  return response.SerializeAsString();
}

std::string Origin(const std::string& url) {
  constexpr std::string_view kSchemeEnd = "://";
  return url.substr(0, url.find('/', url.find(kSchemeEnd) + kSchemeEnd.size()));
}

}  // namespace

void RequireAtMost(std::string_view text, size_t most_bytes, std::string_view what) {
  if (text.size() <= most_bytes) return;
  throw Refusal{ErrorCode::kInvalidParameter,
                fmt::format("{} is {} bytes, over the most of {}", what, text.size(), most_bytes)};
}

Registry& Registry::Get() {
  // Made at the first call, so it exists for whoever asks first, even while other files' statics
  // are being set up.
  static Registry registry;
  return registry;
}

Server::Server(const Platform::Storage& storage, const Platform::Clock& clock,
               Platform::Durability durability)
    : storage(storage), clock(clock), durability(durability) {}

void Server::RunInside(Platform::Host& host) {
  // It answers between two frames, so it must not wait for the disk.
  const auto server =
      std::make_shared<Server>(host.storage(), host.clock(), Platform::Durability::kCached);
  // The route shares ownership, so the server lives as long as the route does. It keeps references
  // to the storage and the clock, which must outlive it.
  host.http().Route(kStandInHost,
                    [server](const HttpRequest& request) { return server->Handle(request); });
}

HttpResponse Server::Handle(const HttpRequest& request) {
  auto reply = Serve(request);
  if (auto* response = std::get_if<HttpResponse>(&reply)) return std::move(*response);
  std::optional<std::string> bytes = Platform::ReadFile(std::get<std::filesystem::path>(reply));
  return {.status = bytes ? kStatusOk : kStatusNotFound, .body = std::move(bytes).value_or("")};
}

std::variant<HttpResponse, std::filesystem::path> Server::Serve(const HttpRequest& request) {
  if (request.method != "GET")
    return HttpResponse{.status = kStatusOk, .body = RunCommand(request)};
  std::optional<PageBody> page = FindPage(request);
  if (!page) return HttpResponse{.status = kStatusNotFound};
  if (auto* file = std::get_if<std::filesystem::path>(&*page)) return std::move(*file);
  return HttpResponse{.status = kStatusOk, .body = std::get<std::string>(std::move(*page))};
}

void Server::Transact(const std::function<void(Context&)>& work) {
  // Guards the generator and the database, which are both made on first use. The mutex is not
  // recursive, so `work` must not call Transact again.
  const std::lock_guard hold(turn);
  if (!random) random.emplace(clock.UtcNow().Ticks());
  // The time is read once, after the wait for the turn, so all that a command writes bears the
  // same time.
  Context context{Open(), clock.UtcNow(), *random};
  context.db.Transaction([&] { work(context); });
}

std::string Server::RunCommand(const HttpRequest& request) {
  // Decoded outside the try, so that the error responses can carry the request's id.
  const Form form(request.body);
  try {
    const auto command = Registry::Get().commands.find(request.Path());
    Require(command != Registry::Get().commands.end(), ErrorCode::kNotFound);
    Require(form.args.has_value());
    std::string response;
    // The response is returned only after Transact has, so an exception from the end of the
    // transaction gives an error and not this result.
    Transact([&](Context& context) { response = command->second(context, *form.args, form.id); });
    return response;
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal.code, form.id, refusal.reason);
  } catch (const std::exception& error) {
    return ErrorResponse(ErrorCode::kInternalError, form.id, error.what());
  }
}

std::optional<PageBody> Server::FindPage(const HttpRequest& request) const {
  const std::string path = request.Path();
  for (const auto& [base, page] : Registry::Get().pages) {
    if (!path.starts_with(base)) continue;
    // The base is cut off before decoding, so escapes in the rest cannot affect which page is
    // chosen. A page that gives nothing ends the search.
    return page({Origin(request.url), Platform::UrlDecode(path.substr(base.size())), storage});
  }
  return std::nullopt;
}

Database& Server::Open() {
  if (database) return *database;
  std::filesystem::create_directories(storage.WritableRoot());
  Database opened(storage.WritableRoot() / kDataFile, durability);
  // The statements run at each opening, so they must bear being repeated. The member is set only
  // after all have succeeded; if one throws, the next request starts afresh.
  opened.Transaction([&] {
    for (const Sql& table : Registry::Get().tables) opened.Run(table);
  });
  return database.emplace(std::move(opened));
}

}  // namespace Backend
