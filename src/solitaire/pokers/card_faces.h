// The parts of a card's face that turn its number into pictures or text.
#pragma once

#include "framework/lumbrix.h"
#include "solitaire/pokers/card_parts.h"

namespace Engine {
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Quindle {

// The rank and suit of an ordinary card. A six is underlined, as cards may lie at any angle.
class PokerNumber final : public Component, public INumberReceiver {
 public:
  void Bind(Fields& fields) override;
  void StartNumber(int number) override;

 private:
  Ref<SpriteRenderer> _number_renderer;
  Ref<SpriteRenderer> _suit_renderer;
  Ref<SpriteRenderer> _big_suit_renderer;  // optional
  Ref<SpriteRenderer> under_line_renderer;
};

// The suit and the two ranks of a double card.
class PokerDoubleNumber final : public Component, public INumberReceiver {
 public:
  void Bind(Fields& fields) override;
  void StartNumber(int number) override;

 private:
  Ref<SpriteRenderer> _suit_renderer;
  Ref<SpriteRenderer> _number_renderer_1;
  Ref<SpriteRenderer> _number_renderer_2;
};

// The large suit and the two corner suits of a suit card.
class PokerSuit final : public Component, public INumberReceiver {
 public:
  void Bind(Fields& fields) override;
  void StartNumber(int suit) override;

 private:
  Ref<SpriteRenderer> _suit_renderer;
  Ref<SpriteRenderer> _suit_left_renderer;
  Ref<SpriteRenderer> _suit_right_renderer;
};

// The number as text.
class PokerLabel final : public Component, public INumberReceiver {
 public:
  void Bind(Fields& fields) override;
  void StartNumber(int number) override;

 private:
  Ref<Text> text_mesh;
};

// A count as "+3", hidden at 0.
class PokerStepNumber final : public Component, public INumberReceiver {
 public:
  void Bind(Fields& fields) override;
  void StartNumber(int number) override;

 private:
  Ref<Text> label;
};

}  // namespace Quindle
