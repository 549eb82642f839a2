#pragma once

#include <vector>

#include "engine/engine.h"

namespace Tumbrelle {
using namespace Engine;

class SlotGame;

// One reel: a strip of symbols with one more slot than the machine has rows, slot 0 at the bottom.
// The strip slides down one step, jumps back, and hands every symbol to the slot below. Ordered to
// stop, it runs on a little, feeds in its final symbols, overshoots and springs back.
class UISGReel final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Sets up a reel that no template describes, and fills it with the first symbol.
  void Init(SlotGame& owner, int reel_id);

  void Spin();
  void Stop() { in_stop = true; }
  bool Completed() const { return !in_stop && !in_spin; }
  // What it must show at rest, from the bottom up.
  void ApplyResult(std::vector<int> values) { final_values = std::move(values); }

  int GetRandom() const;
  void SetSymbol(int slot, int symbol);
  void SetSymbolRandom();
  void SymbolScaleReset();
  void SymbolShiftDown(int symbol);

  const std::vector<Ref<Node>>& Symbols() const { return symbols; }

 private:
  // The first shift after the run-on brings a filler; the final symbols follow it.
  static constexpr int kFirstStopOffset = -2;

  void OnCreated() override { symbols.resize(symbol_pos.size()); }
  void OnUpdate() override;
  // Each takes the strip's height and gives the new one.
  float Run(float y, float dt);
  float Settle(float y, float dt);
  float Damp(float y, float dt);

  Ref<SlotGame> game;
  int id = 0;
  std::vector<Vec3> symbol_pos;
  std::vector<Ref<Node>> symbols;
  std::vector<int> final_values;
  float speed = 0;
  float minimum_rotate_distance = 0;
  int stop_offset = kFirstStopOffset;
  bool in_spin = false;
  bool in_stop = false;
  bool in_damping = false;
};

}  // namespace Tumbrelle
