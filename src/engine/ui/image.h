#pragma once

#include <array>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

// Where a partly filled image grows from. The two round ones start at twelve o'clock.
enum class Fill { kLeft, kRight, kBottom, kTop, kClockwise, kAnticlockwise };

constexpr auto EnumNames(Fill) {
  return std::array{"left", "right", "bottom", "top", "clockwise", "anticlockwise"};
}

// A sprite, or without one a plain colour, over its node's rectangle. A sprite with a border is
// nine-sliced; one with only left and right borders keeps the shape of its ends at any height. On a
// node that was given no size, it takes the sprite's.
class Image : public Graphic, public LayoutSource {
 public:
  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;
  LayoutSize Measure(Axis axis) const override;

  SpriteRef GetSprite() const override { return sprite; }
  void SetSprite(SpriteRef value) override;
  void SetNativeSize();

  Tween FillTo(float amount, float seconds);

  // What is drawn, before mesh effects.
  void BuildMesh(Mesh& mesh) const;

  bool preserve_aspect = false;
  bool tiled = false;
  // Scales a sliced sprite's border and a tiled one's tiles.
  float sprite_scale = 1;
  Fill fill = Fill::kLeft;
  // A sliced image is shortened, keeping both ends; any other is cut.
  float fill_amount = 1;

 protected:
  void OnCreated() override;

 private:
  Rect Area() const;
  float BorderScale(const Rect& area) const;

  SpriteRef sprite;
};

}  // namespace Engine
