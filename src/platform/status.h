#pragma once

#include <string>
#include <utility>

namespace Platform {

// Why the system refused to write a file, where the player can be told so in their own words.
enum class Refusal {
  kOther,       // only the system's words say why
  kNoRoom,      // the disk, or the room that this user may take of it, is full
  kNotAllowed,  // this user may not change the file or the folder
  kReadOnly,    // the file or its disk takes no writes
  kDiskFault,   // the disk failed to read or write
  kInTheWay,    // something that is not a file stands where it goes
};

// Whether something worked and, if not, one line that says why.
class [[nodiscard]] Status {
 public:
  static Status Ok() { return {}; }
  static Status Failure(std::string reason, Refusal why = Refusal::kOther) {
    Status status;
    status.failed = true;
    status.reason = std::move(reason);
    status.refusal = why;
    return status;
  }

  explicit operator bool() const { return !failed; }
  // In the words of the system, for the log.
  const std::string& error() const { return reason; }
  Refusal why() const { return refusal; }
  bool no_room() const { return refusal == Refusal::kNoRoom; }

 private:
  bool failed = false;
  Refusal refusal = Refusal::kOther;
  std::string reason;
};

}  // namespace Platform
