#pragma once

#include <array>

#include "engine/draw/drawable.h"

namespace Engine {

enum class CanvasMode {
  // Covers the view: its node's size, scale and position are driven, whatever its parents do.
  kScreen,
  // Stays where its node is, such as a label on a card.
  kWorld,
  // Stays where its node is, and its order counts from that of the canvas around it.
  kNested,
};

constexpr auto EnumNames(CanvasMode) { return std::array{"screen", "world", "nested"}; }

// Gives the graphics below it their place in the drawing order. Among themselves they are drawn in
// tree order.
class Canvas final : public Drawable {
 public:
  // Brings every active screen canvas in line with the view.
  static void FitAll();

  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;

  CanvasMode Mode() const { return mode; }
  void SetMode(CanvasMode value);

  // Screen pixels to one unit of this canvas.
  float ScaleFactor() const;
  // Makes a screen canvas cover the view now.
  void Fit();

  int order = 0;

 private:
  void OnCreated() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Fit(); }

  CanvasMode mode = CanvasMode::kScreen;
};

}  // namespace Engine
