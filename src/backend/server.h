#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "backend/handler.h"
#include "platform/http_message.h"
#include "platform/random.h"

namespace Platform {
class Clock;
class Host;
}  // namespace Platform

namespace Backend {

// The stand-in for all of the game's servers, each under a base path of its own. It keeps its data
// in "server.sqlite" in the writable folder, which it opens when first needed, and offers the
// shipped files for download. Requests may come from several threads at once; their transactions
// take turns.
class Server {
 public:
  Server(const Platform::Storage& storage, const Platform::Clock& clock,
         Platform::Durability durability);

  // From now on a server inside the process answers the host's requests for "quindle.invalid".
  static void RunInside(Platform::Host& host);

  // Whatever the bytes, there is an answer: a command that fails gives a response with an error
  // code, and a page that does not exist the status 404.
  Platform::HttpResponse Handle(const Platform::HttpRequest& request);
  // The same, but a shipped file comes as its path, for a listener that sends it from the disk.
  std::variant<Platform::HttpResponse, std::filesystem::path> Serve(
      const Platform::HttpRequest& request);

  // Runs `work` in one transaction. Throws when the data cannot be used.
  void Transact(const std::function<void(Context&)>& work);

 private:
  std::string RunCommand(const Platform::HttpRequest& request);
  std::optional<PageBody> FindPage(const Platform::HttpRequest& request) const;
  Database& Open();

  const Platform::Storage& storage;
  const Platform::Clock& clock;
  Platform::Durability durability;
  // Its own, so that requests do not change what a seed deals.
  std::optional<Platform::Random> random;
  std::optional<Database> database;
  std::mutex turn;  // held by a transaction
};

}  // namespace Backend
