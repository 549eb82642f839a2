#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "farm/slots/reels/be_choice.h"
#include "farm/slots/reels/symbol.h"

namespace Tumbrelle {

class UISGReel;

using IntEvent = Event<int>;
using SpinFinishedEvent = Event<const std::vector<int>&>;

// Where the machine's own draw takes its chance from: the game's source, or one seeded by the time.
enum class RNGType { kEngine, kGeneral, kMersenneTwister };
constexpr auto EnumNames(RNGType) { return std::array{"engine", "general", "mt19937"}; }

// A row of reels that start together and stop one after the other, left to right. A deck lists the
// symbols they stop on, reel by reel and from the bottom up. It is given with the spin, or else
// drawn from the symbols' weights.
class SlotGame final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Call it before the machine starts.
  void Initialize(const std::vector<SymbolConfig>& configs);

  // During a spin the first does nothing, and the second only replaces a deck not yet applied.
  void Spin();
  void Spin(std::vector<int> next_deck);
  bool InSpin() const { return in_spin; }

  const Symbol& GetSymbol(int index = 0) const { return symbols.at(index); }
  int SymbolCount() const { return static_cast<int>(symbols.size()); }
  const std::vector<Ref<UISGReel>>& Reels() const { return reels; }
  // The machine's own draw.
  std::vector<int> GetDeck();

  // One step of a strip, and how far a strip overshoots when it stops.
  float SymbolSizePlusMargin() const { return static_cast<float>(symbol_size + margin_size); }
  float DampingHeight() const;

  int row_count = 3;
  float bound_speed = 30;  // how quickly a reel springs back
  float acceleration = 3000;
  float speed_max = 2000;
  float minimum_rotate_distance = 640;  // what a reel still travels after its order to stop

  Event<> spin_start_callback;
  IntEvent reel_stop_callback;
  SpinFinishedEvent spin_end_callback;

 private:
  static constexpr int kNoReel = -1;

  void OnStart() override;
  void OnUpdate() override;
  void CreateChoice();
  void SetRandomSymbolToReel();
  void ApplyResult();

  int symbol_size = 160;
  int margin_size = 25;
  RNGType rng_type = RNGType::kEngine;
  std::vector<Ref<UISGReel>> reels;

  std::vector<Symbol> symbols;
  std::vector<BEChoice> choice;
  std::function<int(int)> random_below;
  std::vector<int> deck;
  std::vector<int> tutorial_decks;  // given for the next result
  bool in_spin = false;
  float spin_age = 0;
  int active_reel = kNoReel;  // the one that is stopping
};

}  // namespace Tumbrelle
