/*
 * Maps each refusal to a localized reason, and falls back to the printable system error where
 * there is none.
 */
#include "flow/app/refusal_words.h"

#include "framework/localization/localization_helper.h"
#include "platform/printable.h"

namespace Quindle {

std::string RefusalWords(Platform::Refusal why) {
  using enum Platform::Refusal;
  switch (why) {
    case kNoRoom:
      return Localize("reason_no_room");
    case kNotAllowed:
      return Localize("reason_not_allowed");
    case kReadOnly:
      return Localize("reason_read_only");
    case kDiskFault:
      return Localize("reason_disk_fault");
    case kInTheWay:
      return Localize("reason_in_the_way");
    case kOther:
      break;
  }
  // kOther ends up here; the empty string is the signal on which the overload below switches to
  // the system's text.
  return {};
}

std::string RefusalWords(const Platform::Status& refused) {
  std::string words = RefusalWords(refused.why());
  return words.empty() ? Platform::Printable(refused.error()) : words;
}

}  // namespace Quindle
