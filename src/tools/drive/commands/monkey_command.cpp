// Random input, to find what no script thought of.

#include "engine/core/view.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

constexpr double kStuckSeconds = 30;
constexpr float kLongestPause = 0.4f;
// Of all moves; the rest are taps anywhere.
constexpr float kBackShare = 0.04f;
constexpr float kDragShare = 0.06f;
constexpr float kAimedShare = 0.55f;

Rect VisibleArea() {
  const Vec2 half = PerWorld<View>().WorldSize() * 0.499f;
  return {-half, half};
}

Vec2 Anywhere(Platform::Random& random) {
  const Rect area = VisibleArea();
  const float x = random.Range(area.min.x, area.max.x);
  return {x, random.Range(area.min.y, area.max.y)};
}

void CollectTargets(const Node& node, std::vector<Vec2>& targets) {
  if (!node.IsActive()) return;
  const Vec2 center = CenterOf(node);
  if (!node.ComponentList().empty() && VisibleArea().Contains(center)) targets.push_back(center);
  for (const auto& child : node.ChildList()) CollectTargets(*child, targets);
}

Vec2 OnSomething(Platform::Random& random) {
  std::vector<Vec2> targets = {Anywhere(random)};
  CollectTargets(TopScreen(), targets);
  return targets[random.Range(0, static_cast<int>(targets.size()))];
}

void MakeMove(Driver& driver, Platform::Random& random) {
  float choice = random.Value();
  if ((choice -= kBackShare) < 0) return driver.Press(Platform::Key::kEscape);
  if ((choice -= kDragShare) < 0) {
    const Vec2 from = OnSomething(random);
    return driver.Drag(from, Anywhere(random));
  }
  driver.Tap(choice < kAimedShare ? OnSomething(random) : Anywhere(random));
}

void Monkey(Driver& driver, Arguments& arguments) {
  // Its own source, so that its moves do not change the game's luck.
  Platform::Random random(driver.host().random().Bits());
  double left = arguments.Number();
  for (double busy_for = 0; left > 0;) {
    const double before = driver.host().clock().RealSeconds();
    MakeMove(driver, random);
    std::string reason = driver.BusyReason();
    driver.RunFor(random.Range(0.f, kLongestPause));
    if (!reason.empty()) reason = driver.BusyReason();

    const double passed = driver.host().clock().RealSeconds() - before;
    left -= passed;
    busy_for = reason.empty() ? 0 : busy_for + passed;
    if (busy_for > kStuckSeconds) throw Failure(fmt::format("for {} s, {}", kStuckSeconds, reason));
    // The back key can lead out of the game.
    if (driver.loop().HasQuit()) driver.StartGame();
    if (driver.loop().IsPaused()) driver.host().window().Restore();
  }
}
DRIVE_COMMAND(Monkey, "monkey",
              "SECONDS: seeded random input; fails when nothing takes it for 30 s");

}  // namespace
}  // namespace Drive
