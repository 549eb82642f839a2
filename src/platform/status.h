#pragma once

#include <string>
#include <utility>

namespace Platform {

// Whether something worked and, if not, one line that says why.
class [[nodiscard]] Status {
 public:
  static Status Ok() { return {}; }
  static Status Failure(std::string reason) {
    Status status;
    status.failed = true;
    status.reason = std::move(reason);
    return status;
  }

  explicit operator bool() const { return !failed; }
  const std::string& error() const { return reason; }

 private:
  bool failed = false;
  std::string reason;
};

}  // namespace Platform
