#pragma once

#include "solitaire/extras/countdown_extra.h"

namespace Quindle {

// A countdown that robs the draw pile when it runs out. Every play and every draw takes one off,
// and playing its card gets rid of it.
class CardThief : public CountdownExtra {
 public:
  bool Eatable() const override { return true; }
  bool Attack() override;
  void Eating() override;
  Routine NextPoker() override { return Step(); }
  Routine EatPoker() override { return Step(); }

 protected:
  virtual Routine Strike() = 0;
  // Takes the next card off the draw pile, where it stays lying; null when there is none.
  Ref<Poker> Steal();

 private:
  void OnStart() override;
  Routine Step();
};

}  // namespace Quindle
