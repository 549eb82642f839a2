/*
 * Disturbs a running game with one randomly picked event, such as time away, a changed clock, a
 * resized window or a restart. CauseMishap draws a function from a table, and that function draws
 * its own details from the same Random. Some go through Driver::Execute, with the checks of a
 * script command, and others work on the host or the game's services directly.
 */
#include "tools/drive/mishaps.h"

#include "data/game_data_helper.h"
#include "server/server_message_helper.h"
#include "server/synchronize_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using Platform::Random;

constexpr float kHour = 60;
constexpr float kDay = 24 * kHour;
// In minutes: on both sides of the reset, the harvest, the daily bonus and the weekly events.
constexpr std::array kSpans{1.f, 10.f, 29.f, kHour, 5 * kHour, kDay, 3 * kDay, 40 * kDay};
constexpr std::array kSizes{"1920x1080", "1024x768", "2560x1080", "640x360", "600x900"};
constexpr std::array kMail{
    R"({"title": "Hello", "description": "How is the farm?"})",
    R"({"title": "News", "description": "Visit us.", "storeUrl": "https://quindle.invalid"})",
    R"({"title": "Gift", "description": "For you.", "code":
        "{\"commoditys\": [{\"boosterType\": \"booster_coins\", \"count\": 20000}]}"})"};

template <class Items>
auto OneOf(const Items& items, Random& random) {
  // The list must not be empty, as the remainder is taken by its size.
  return items[random.Bits() % items.size()];
}

// Picking a span first makes minutes as likely as weeks. A span of 5 hours and a draw of 0.5 give
// 150 minutes.
float Minutes(Random& random) { return OneOf(kSpans, random) * random.Value(); }

void GoAway(Driver& driver, Random& random) {
  driver.Execute(fmt::format("away {:.2f}", Minutes(random)));
}

void MoveClock(Driver& driver, Random& random) {
  const float minutes = Minutes(random);
  driver.Execute(fmt::format("clock {:.2f}", random.Value() < 0.5f ? minutes : -minutes));
}

void MoveClockWhileAway(Driver& driver, Random& random) {
  driver.host().window().Minimise();
  // A frame runs after minimising and another after restoring, so the game meets the clock change
  // between the two.
  driver.Step();
  MoveClock(driver, random);
  driver.host().window().Restore();
  driver.Step();
}

void Resize(Driver& driver, Random& random) {
  driver.Execute(fmt::format("size {}", OneOf(kSizes, random)));
}

void SwitchNetwork(Driver& driver, Random& random) {
  constexpr float kOfflineShare = 0.25f;
  // A run that was started offline stays so; otherwise about one draw in four cuts the network and
  // the others bring it back.
  if (driver.host().options().offline) return;
  driver.host().http().SetOffline(random.Value() < kOfflineShare);
}

void SendMail(Driver&, Random& random) {
  const std::string tag = random.Value() < 0.5f ? "Notice" : "";
  Quindle::ServerMessageHelper::Send(Quindle::GameDataHelper::Get().GetPlayerId(), "",
                                     OneOf(kMail, random), tag, [](bool) {});
}

void Stall(Driver& driver, Random& random) {
  constexpr float kLongestStall = 5;
  const float seconds = random.Range(0.f, kLongestStall);
  driver.host().clock().Advance(seconds);
  // One long frame, run past the driver's own step: nothing is drawn or checked here, and errors
  // it logs are thrown at the driver's next check.
  driver.loop().Step(seconds);
}

// A player who is logged in is then asked which copy to keep.
void UploadFromAnotherDevice(Driver& driver, Random& random) {
  std::string& device_id = driver.host().mutable_device().unique_id;
  const std::string own_id = std::exchange(device_id, "another device");
  Quindle::SynchronizeHelper::Get().Upload(true);
  // The own id returns before the next frame, so only the upload call runs under the other one.
  device_id = own_id;
  driver.Step();
  GoAway(driver, random);
}

void Restart(Driver& driver, Random& random) {
  const char* how = random.Value() < 0.5f ? "killed" : "";
  driver.Execute(fmt::format("restart {} {:.2f}", how, Minutes(random)));
}

// GoAway stands twice among the ten entries, so it comes up twice as often as any other.
constexpr std::array kMishaps{GoAway,        GoAway,   MoveClock, MoveClockWhileAway,      Resize,
                              SwitchNetwork, SendMail, Stall,     UploadFromAnotherDevice, Restart};

}  // namespace

void CauseMishap(Driver& driver, Random& random, bool may_restart) {
  const auto mishap = OneOf(kMishaps, random);
  // When restarts are not allowed, drawing one causes nothing, so about one call in ten passes
  // quietly.
  if (mishap != Restart || may_restart) mishap(driver, random);
}

}  // namespace Drive
