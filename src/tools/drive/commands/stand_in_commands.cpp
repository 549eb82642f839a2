// Scripting the stand-ins of the device's services, and looking into them.

#include "services/social/my_social_helper.h"
#include "services/stand_ins/stand_in_adverts.h"
#include "services/stand_ins/stand_in_analytics.h"
#include "services/stand_ins/stand_in_notifications.h"
#include "services/stand_ins/stand_in_social.h"
#include "services/stand_ins/stand_in_store.h"
#include "services/stand_ins/system_sheet.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

// Tries the words in the order listed and returns the value beside the first that the arguments
// hold; with no match it throws. Callers name Value themselves, because it cannot be deduced from
// nested braces.
template <class Value>
Value OneOf(Arguments& arguments, std::initializer_list<std::pair<const char*, Value>> choices) {
  for (const auto& [word, value] : choices) {
    if (arguments.Take(word)) return value;
  }
  throw Failure("unknown choice; try help");
}

void Payments(Driver&, Arguments& arguments) {
  // "ask" stores no answer at all, which also clears one set earlier; the other words store the
  // name of a button on the sheet.
  PerWorld<StandInStore>().scripted_answer =
      OneOf<std::optional<std::string>>(arguments, {{"ask", std::nullopt},
                                                    {"buy", StandInStore::kBuyButton},
                                                    {"decline", StandInStore::kDeclineButton},
                                                    {"cancel", SystemSheet::kCloseButton}});
}
DRIVE_COMMAND(Payments, "payments",
              "ask | buy | decline | cancel: answers the store's sheet until the next restart");

void Adverts(Driver&, Arguments& arguments) {
  using enum StandInAdverts::Viewer;
  auto& adverts = PerWorld<StandInAdverts>();
  // Set before the word is checked: "none" returns with the viewer unchanged, while any other word
  // makes adverts available again, even one that OneOf then rejects.
  adverts.available = !arguments.Take("none");
  if (!adverts.available) return;
  adverts.viewer = OneOf<StandInAdverts::Viewer>(
      arguments, {{"show", kPlayer}, {"watch", kWatchesToTheEnd}, {"skip", kClosesEarly}});
}
DRIVE_COMMAND(Adverts, "adverts",
              "show | watch | skip | none: how adverts end, or that no more load, until the next "
              "restart");

void Login(Driver& driver, Arguments& arguments) {
  auto& social = PerWorld<StandInSocial>();
  driver.RunWhile([&] { return social.IsInitialized() ? "" : "the social network is not ready"; });
  social.scripted_answer = arguments.Word();
  MySocialHelper::Login(SocialPlatform::kFacebook, nullptr);
  // The answer is set just before the login and cleared right after it, so a later login by the
  // game itself does not find it. It has to be used within the call, as it is gone by the next
  // step.
  social.scripted_answer.reset();
  driver.Step();
}
DRIVE_COMMAND(Login, "login", "robin | wren | finch: logs in with that account");

void Logout(Driver&, Arguments&) { MySocialHelper::Logout(); }
DRIVE_COMMAND(Logout, "logout", ": logs out");

void Break(Driver&, Arguments& arguments) {
  *OneOf<bool*>(arguments, {{"store", &PerWorld<StandInStore>().available},
                            {"social", &PerWorld<StandInSocial>().available},
                            {"analytics", &PerWorld<StandInAnalytics>().available}}) = false;
}
DRIVE_COMMAND(Break, "unavailable",
              "store | social | analytics: keeps it from starting; use it right after a start");

// The braces become an object because each entry is a pair that begins with a string; one entry of
// another shape would turn the whole into an array. Purchases and reminders appear as counts, so
// two scheduled reminders read as 2.
Json Device(Driver&) {
  return {{"account", MySocialHelper::GetSocailId()},
          {"open_purchases", StandInStore::OpenPurchases().size()},
          {"reminders", StandInNotifications::Scheduled().size()},
          {"analytics", PerWorld<StandInAnalytics>().collection_enabled}};
}
DRIVE_STATE(Device, "device");

}  // namespace
}  // namespace Drive
