#include "platform/common/refusal.h"

#include <cerrno>

namespace Platform {

Refusal RefusalOf(int error_number) {
  switch (error_number) {
    // A file too large is one past what this user may take of the disk.
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return Refusal::kNoRoom;
    case EACCES:
    case EPERM:
      return Refusal::kNotAllowed;
    case EROFS:
      return Refusal::kReadOnly;
    case EIO:
      return Refusal::kDiskFault;
    case EISDIR:
    case ENOTDIR:
      return Refusal::kInTheWay;
    default:
      return Refusal::kOther;
  }
}

Refusal RefusalOf(const std::error_code& error) {
  const bool numbered =
      error.category() == std::generic_category() || error.category() == std::system_category();
  return numbered ? RefusalOf(error.value()) : Refusal::kOther;
}

}  // namespace Platform
