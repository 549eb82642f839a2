#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

struct TextPaint;

// Decorates the `Text` on its node while it is enabled.
class TextEffect : public Component {
 public:
  virtual void Decorate(TextPaint& paint) const = 0;
};

// A rim around every character.
class Outline final : public TextEffect {
 public:
  void Bind(Fields& fields) override;
  void Decorate(TextPaint& paint) const override;

  float width = 3;
  Color color = Color::Hex(0x5A3313);
};

// A copy of the text, with its outline, behind it.
class Shadow final : public TextEffect {
 public:
  void Bind(Fields& fields) override;
  void Decorate(TextPaint& paint) const override;

  Vec2 offset{0, -3};
  Color color = kBlack.WithAlpha(0.35f);
};

}  // namespace Engine
