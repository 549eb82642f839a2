#pragma once

#include <string>
#include <utility>

namespace Platform {

// Whether something worked and, if not, one line that says why.
class [[nodiscard]] Status {
 public:
  static Status Ok() { return {}; }
  // `no_room` when the disk, or the room that this user may take of it, is full.
  static Status Failure(std::string reason, bool no_room = false) {
    Status status;
    status.failed = true;
    status.reason = std::move(reason);
    status.full = no_room;
    return status;
  }

  explicit operator bool() const { return !failed; }
  const std::string& error() const { return reason; }
  bool no_room() const { return full; }

 private:
  bool failed = false;
  bool full = false;
  std::string reason;
};

}  // namespace Platform
