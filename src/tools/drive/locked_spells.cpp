/*
 * Adds up how long the screen stays locked and notes what was seen meanwhile. Locked is called for
 * each stretch of locked time and Over ends the spell, keeping a line of text if it was long
 * enough and clearing the rest for the next one.
 */
#include "tools/drive/locked_spells.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include "framework/effects/motion.h"
#include "solitaire/solitaire_board.h"
#include "tools/drive/driver.h"
#include "tools/drive/registry.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

// Of the driver's reasons for being busy, those that take every tap away.
constexpr std::array kLocks{"the top screen's input is locked", "the touch lock is held"};

std::string StageOf(const Quindle::SolitaireBoard& board) {
  switch (board.game_state) {
    case Quindle::GameState::kStart:
      return "the deal";
    case Quindle::GameState::kOver:
      return "the level is over";
    default:
      return "the level is on";
  }
}

}  // namespace

bool LockedSpells::IsLocked(Driver& driver) {
  const auto& tests = Registry::Get().busy_tests;
  return std::ranges::any_of(kLocks, [&](const char* reason) { return tests.at(reason)(driver); });
}

void LockedSpells::Locked(double more) {
  const auto saw = [&](const std::string& cause) {
    // The start is set once and the end moves on. With calls of 0.5 s, a cause seen in the second
    // and third gets 0.5-1.5; gaps between sightings are covered too.
    causes.try_emplace(cause, Span{seconds, seconds}).first->second.to = seconds + more;
  };
  saw(TopScreen().Name());
  for (const Lumbrix::Motion::Running& motion : Lumbrix::Motion::UnderWay()) saw(motion.what);
  const Engine::Ref<Quindle::SolitaireBoard> board = Engine::PerWorld<Quindle::LatestLevel>().board;
  if (board && board->node().IsActiveInHierarchy()) saw(StageOf(*board));
  seconds += more;
}

void LockedSpells::Over() {
  if (seconds >= kLongSeconds) {
    std::vector<std::pair<std::string, Span>> spans(causes.begin(), causes.end());
    // The map is ordered by name, while the report goes by start.
    std::ranges::sort(spans, {}, [](const auto& span) { return span.second.from; });
    std::vector<std::string> parts;
    for (const auto& [cause, span] : spans) {
      parts.push_back(fmt::format("{} {:.1f}-{:.1f}", cause, span.from, span.to));
    }
    long_ones.push_back(fmt::format("{:.1f} s: {}", seconds, fmt::join(parts, "; ")));
  }
  seconds = 0;
  causes.clear();
}

}  // namespace Drive
