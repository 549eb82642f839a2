#include "framework/effects/motion.h"

#include <algorithm>

namespace Lumbrix::Motion {
namespace {

struct Entry {
  std::string what;
  double since = 0;
};

struct Motions {
  std::vector<std::weak_ptr<const Entry>> entries;  // in the order they began
};

}  // namespace

Token Begin(std::string_view what) {
  auto entry = std::make_shared<const Entry>(Entry{std::string(what), Time::Now()});
  std::vector<std::weak_ptr<const Entry>>& entries = PerWorld<Motions>().entries;
  std::erase_if(entries, [](const auto& weak) { return weak.expired(); });
  entries.push_back(entry);
  return entry;
}

Tween Tag(Tween tween, std::string_view what) {
  if (!tween.IsActive()) return tween;
  // The callback, and the token with it, goes with the tween however it ends.
  return tween.OnComplete([token = Begin(what)] {});
}

std::vector<Running> UnderWay() {
  std::vector<Running> running;
  const double now = Time::Now();
  for (const std::weak_ptr<const Entry>& weak : PerWorld<Motions>().entries) {
    if (const auto entry = weak.lock()) running.push_back({entry->what, now - entry->since});
  }
  return running;
}

}  // namespace Lumbrix::Motion
