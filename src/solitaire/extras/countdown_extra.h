#pragma once

#include "solitaire/extras/poker_extra.h"

namespace Engine {
class Text;
}

namespace Quindle {

// An attachment that shows a count, and does something when moves have run it down. Setting the
// count never sets that off, so undo can restore any value.
class CountdownExtra : public PokerExtra {
 public:
  void Bind(Fields& fields) override;
  Routine UpdateIndex(int count) override;

 protected:
  virtual void SetCount(int count);
  // Records the count for undo and lowers it. True when it has run out.
  bool CountDown(int steps);

 private:
  Ref<Text> label;
};

}  // namespace Quindle
