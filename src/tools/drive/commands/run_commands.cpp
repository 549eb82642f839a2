// The run as a whole, and the machine it runs on.

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "flow/shipped_bundles.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

void Restart(Driver& driver, Arguments& arguments) {
  // With "killed" the loop is not told to quit, so whatever the game does on quitting is skipped.
  if (!arguments.Take("killed")) driver.loop().Quit();
  // The clock moves after the quit and before the start, so the new game finds the time already
  // passed. Without a number it does not move.
  if (arguments.AtNumber()) {
    driver.host().clock().Advance(
        Platform::TimeSpan::FromMinutes(arguments.Number()).TotalSeconds());
  }
  driver.StartGame();
}
DRIVE_COMMAND(Restart, "restart",
              "[killed] [MINUTES]: quits, or dies unsaved, and starts again that much later");

// As the window manager's close button: the game hears of it as a player's window would.
void CloseWindow(Driver& driver, Arguments& arguments) {
  driver.host().window().Push({Platform::InputEvent::Type::kClose});
  // The event is only queued by then; the step gives the game its chance to act on it before the
  // check.
  driver.Step();
  if (!driver.loop().HasQuit()) throw Failure("the game did not quit");
  // The remaining words are left for Restart, which reads the minutes.
  Restart(driver, arguments);
}
DRIVE_COMMAND(CloseWindow, "close-window",
              "[MINUTES]: closes the window, and starts again that much later");

void Blank(Driver& driver, Arguments&) {
  driver.NewWorld();
  Quindle::LoadShippedBundles();
}
DRIVE_COMMAND(Blank, "blank", ": drops the game, and leaves an empty world with all assets");

void Kill(Driver&, Arguments&) {
  // _Exit runs no destructors or exit handlers and need not flush streams, so the output printed
  // so far is flushed first. The process still reports success.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
DRIVE_COMMAND(Kill, "kill", ": ends the process at once, saving nothing");

void Resize(Driver& driver, Arguments& arguments) {
  const auto size = Platform::PixelSize::Parse(arguments.Word());
  if (!size) throw Failure("expected a size such as 1024x768");
  driver.host().window().Resize(*size);
  driver.Step();
}
DRIVE_COMMAND(Resize, "size", "WxH: resizes the window");

void Network(Driver& driver, Arguments& arguments) {
  const bool off = arguments.Take("off");
  if (!off && !arguments.Take("on")) throw Failure("expected on or off");
  driver.host().http().SetOffline(off);
}
DRIVE_COMMAND(Network, "network", "on | off: connects or cuts the network");

void Disk(Driver&, Arguments& arguments) {
  const bool full = arguments.Take("full");
  if (!full && !arguments.Take("free")) throw Failure("expected full or free");
  rlimit limit{};
  // Reads the hard limit, which stays as it is: an ordinary process could not raise it again, and
  // "free" needs it to put the soft limit back.
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = full ? 0 : limit.rlim_max;
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the game can handle. The limit concerns files, so output to a
  // terminal or pipe goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limit);
}
DRIVE_COMMAND(Disk, "disk", "full | free: makes every write to a file fail, or work again");

void SystemLanguage(Driver& driver, Arguments& arguments) {
  driver.host().mutable_device().system_language = arguments.Word();
}
DRIVE_COMMAND(SystemLanguage, "system-language", "NAME: sets the device's language; then restart");

void Include(Driver& driver, Arguments& arguments) {
  const std::filesystem::path path = driver.FindFile(arguments.Word());
  std::ifstream script(path);
  driver.RunScript(script, path);
}
DRIVE_COMMAND(Include, "include", "FILE: runs the commands of another file");

void Help(Driver&, Arguments&) {
  for (const auto& [name, command] : Registry::Get().commands) {
    // A help text that begins with a colon belongs to a command without arguments and follows the
    // name directly, as in "kill: ends"; others get a space, as in "size WxH: resizes".
    fmt::print("{}{}{}\n", name, command.help.starts_with(':') ? "" : " ", command.help);
  }
}
DRIVE_COMMAND(Help, "help", ": prints this list");

}  // namespace
}  // namespace Drive
