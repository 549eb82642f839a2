#pragma once

#include <optional>
#include <string>

#include "framework/lumbrix.h"
#include "platform/http_message.h"

namespace Lumbrix {

// The download server's protocol. A first request asks where a file is, and tells the server who
// asks and how the last attempt ended; a second one fetches the file from there.
class GatewayDownload {
 public:
  // Bundles and texts are asked for in slightly different ways.
  enum class Kind { kBundle, kContent };

  // How an attempt can end, as the next one tells the server.
  static constexpr const char* kNoAnswer = "connect error";
  static constexpr const char* kNoAddress = "shield user";
  static constexpr const char* kUnusable = "decompress error";

  // Those of the first request.
  static Platform::HttpFields Headers(std::string player_id, std::string progress, std::string tag);

  explicit GatewayDownload(Kind kind) : kind(kind) {}

  // One attempt. `body`, which must outlive it, is set when it succeeds.
  Routine Attempt(std::string path, std::optional<std::string>& body);
  // The last body turned out to be of no use.
  void Reject() { tag = kUnusable; }

  float Progress() const { return progress; }
  // Why the last attempt failed.
  const std::string& Tag() const { return tag; }

 private:
  Platform::HttpRequest Question(const std::string& path) const;
  std::optional<std::string> ReadAddress(const Platform::HttpResponse& answer);

  Kind kind;
  float progress = 0;
  std::string tag;
};

}  // namespace Lumbrix
