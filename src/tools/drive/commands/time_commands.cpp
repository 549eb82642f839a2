// Letting time pass.

#include "tools/drive/command.h"

namespace Drive {
namespace {

// Zero is allowed. Wait and Away share this check; MoveClock reads its number directly, because it
// may go back.
double Duration(Arguments& arguments) {
  const double duration = arguments.Number();
  if (duration < 0) throw Failure("time does not run backwards");
  return duration;
}

void Wait(Driver& driver, Arguments& arguments) { driver.RunFor(Duration(arguments)); }
DRIVE_COMMAND(Wait, "wait", "SECONDS: runs that long");

void Settle(Driver& driver, Arguments&) { driver.Settle(); }
DRIVE_COMMAND(Settle, "settle", ": runs until the top screen takes input and no timed block runs");

void UntilScreen(Driver& driver, Arguments& arguments) {
  const std::string screen = arguments.Word();
  driver.RunWhile([&] {
    const std::string& top = TopScreen().Name();
    return top == screen ? "" : fmt::format("the top screen is \"{}\"", top);
  });
  // A screen can be on top while its input is still locked, hence the settling.
  driver.Settle();
}
DRIVE_COMMAND(UntilScreen, "until", "SCREEN: runs until that template is on top, then settles");

void UntilShown(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word();
  // Stops as soon as the node is found and does not settle, so input may still be locked
  // afterwards.
  driver.RunWhile([&] { return TryFindNode(path) ? "" : "there is no such active node"; });
}
DRIVE_COMMAND(UntilShown, "until-shown", "PATH: runs until that node is active");

void Away(Driver& driver, Arguments& arguments) {
  // Read before the window changes, so a bad duration leaves the game in the foreground.
  const auto absence = Platform::TimeSpan::FromMinutes(Duration(arguments));
  driver.host().window().Minimise();
  // The game gets a step in the background before the clock moves, and another after the return.
  // Without this one it would meet the minimising, the lost time and the restoring all in a single
  // step.
  driver.Step();
  driver.host().clock().Advance(absence.TotalSeconds());
  driver.host().window().Restore();
  driver.Step();
}
DRIVE_COMMAND(Away, "away", "MINUTES: goes to the background and returns that much later");

void MoveClock(Driver& driver, Arguments& arguments) {
  Platform::SimulatedClock& clock = driver.host().clock();
  // Added to the present time, so at 12:00 a value of -60 sets 11:00.
  clock.SetNow(clock.UtcNow() + Platform::TimeSpan::FromMinutes(arguments.Number()));
}
DRIVE_COMMAND(MoveClock, "clock", "MINUTES: sets the device's clock forward or, if negative, back");

void FrameRate(Driver& driver, Arguments& arguments) {
  if (arguments.Take("uneven")) return driver.frames().SetUneven(arguments.Integer());
  const int rate = arguments.Integer();
  // Rules out a division by zero below, where 1.0 keeps the division from being a whole one: 50
  // frames a second give steps of 0.02 seconds.
  if (rate < 1) throw Failure("expected at least one frame a second");
  driver.frames().SetSteady(1.0 / rate);
}
DRIVE_COMMAND(FrameRate, "frame-rate",
              "N | uneven SEED: runs that many frames to the second from now on, or frames as "
              "long as a real window's, some late and some stalled");

}  // namespace
}  // namespace Drive
