/*
 * Runs a spin as a sequence of states advanced by OnUpdate. Spin sets all reels going; after a
 * short free run the deck is fixed and each reel gets its column, and then each reel is told to
 * stop once the one before it has come to rest. OnStart turns the symbols' frequencies into one
 * weighted choice per reel, so symbols set later do not affect the draw.
 */
#include "farm/slots/reels/slot_game.h"

#include <random>

#include "farm/slots/reels/uisg_reel.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/random.h"

namespace Tumbrelle {
namespace {

constexpr float kFreeRunTime = 0.5f;
constexpr float kOvershoot = 0.4f;  // of a symbol's size
constexpr int kPayRow = 1;
constexpr int kFillerSymbols = 6;

std::function<int(int)> MakeGenerator(RNGType type) {
  const auto time = static_cast<std::uint64_t>(GetHost().clock().UtcNow().Ticks());
  if (type == RNGType::kGeneral) {
    return [source = Platform::Random(time)](int end) mutable { return source.Range(0, end); };
  }
  if (type == RNGType::kMersenneTwister) {
    return [source = std::mt19937(time)](int end) mutable {
      // A total of 0 would make the remainder undefined. The 0 returned instead finds no owner in
      // an empty choice, which answers -1.
      return end > 0 ? static_cast<int>(source() % static_cast<unsigned>(end)) : 0;
    };
  }
  return [](int end) { return GetHost().random().Range(0, end); };
}

}  // namespace

REGISTER_COMPONENT(SlotGame);

void SlotGame::Bind(Fields& fields) {
  fields("reels", reels)("row_count", row_count)("rng_type", rng_type);
  fields("symbol_size", symbol_size)("margin_size", margin_size);
  fields("bound_speed", bound_speed)("acceleration", acceleration)("speed_max", speed_max);
  fields("minimum_rotate_distance", minimum_rotate_distance);
}

void SlotGame::Initialize(const std::vector<SymbolConfig>& configs) {
  symbols.clear();
  for (const SymbolConfig& config : configs) symbols.emplace_back(config.path, config.frequency);
}

// With the default symbol size of 160 this is 64.
float SlotGame::DampingHeight() const { return static_cast<float>(symbol_size) * kOvershoot; }

void SlotGame::OnStart() {
  random_below = MakeGenerator(rng_type);
  CreateChoice();
  if (!symbols.empty()) SetRandomSymbolToReel();
}

void SlotGame::CreateChoice() {
  choice.assign(reels.size(), {});
  for (std::size_t reel = 0; reel < reels.size(); ++reel) {
    // Throws if a symbol has fewer frequencies than there are reels. A frequency of 0 keeps the
    // symbol out of that reel's weighted draw.
    for (int i = 0; i < SymbolCount(); ++i) choice[reel].Add(i, symbols[i].frequency.at(reel));
  }
}

void SlotGame::SetRandomSymbolToReel() {
  for (const Ref<UISGReel>& reel : reels) reel->SetSymbolRandom();
}

void SlotGame::Spin(std::vector<int> next_deck) {
  tutorial_decks = std::move(next_deck);
  Spin();
}

void SlotGame::Spin() {
  if (in_spin) return;
  for (const Ref<UISGReel>& reel : reels) {
    reel->SymbolScaleReset();
    reel->Spin();
  }
  spin_age = 0;
  active_reel = kNoReel;
  in_spin = true;
  spin_start_callback.Invoke();
}

void SlotGame::OnUpdate() {
  if (!in_spin) return;
  if (active_reel == kNoReel) {
    spin_age += Time::Delta();
    if (spin_age <= kFreeRunTime) return;
    ApplyResult();
  } else if (reels[active_reel]->Completed()) {
    reel_stop_callback.Invoke(active_reel);
  } else {
    return;
  }
  // The first pass goes from kNoReel to reel 0. With three reels, the end of reel 2 makes this 3,
  // and the spin is over.
  if (++active_reel < std::ssize(reels)) return reels[active_reel]->Stop();
  // Cleared before the callback, so that a handler can start the next spin.
  in_spin = false;
  spin_end_callback.Invoke(deck);
}

void SlotGame::ApplyResult() {
  deck = GetDeck();
  // A given deck replaces the draw once; the exchange leaves it empty for the next spin.
  if (!tutorial_decks.empty()) deck = std::exchange(tutorial_decks, {});
  // A short deck is filled up with symbol 0 and a long one cut, so that the columns below stay in
  // range. With three rows, reel 1 gets entries 3 to 5.
  deck.resize(reels.size() * row_count);
  auto column = deck.begin();
  for (const Ref<UISGReel>& reel : reels) {
    reel->ApplyResult(std::vector<int>(column, column + row_count));
    column += row_count;
  }
}

std::vector<int> SlotGame::GetDeck() {
  std::vector<int> drawn;
  for (const BEChoice& weights : choice) {
    for (int row = 0; row < row_count; ++row) {
      // Only the pay row follows the weights and rng_type. The other rows are filler from the
      // game's own source.
      drawn.push_back(row == kPayRow ? weights.Choice(random_below(weights.ValueTotal()))
                                     : GetHost().random().Range(0, kFillerSymbols));
    }
  }
  return drawn;
}

}  // namespace Tumbrelle
