#pragma once

#include <string>

namespace Platform {

// Hands an address to the player's browser or mail program.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // False when it could not be handed over. Addresses can come from a server, so only http, https
  // and mailto are taken: anything else might start a program or open a local file.
  bool Open(const std::string& url) {
    const bool allowed =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
    return allowed && Launch(url);
  }

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace Platform
