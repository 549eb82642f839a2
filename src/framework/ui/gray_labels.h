#pragma once

#include <optional>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// The base of the components that give the text on their node a colour of its own for when it is
// grayed. Ungraying brings back the colour it was created with.
class GrayableLabel : public Component {
 public:
  void Bind(Fields& fields) override { fields("gray_color", gray_color); }

  void Initialized();
  void SetGray(bool gray);

 protected:
  explicit GrayableLabel(Color gray_color) : gray_color(gray_color) {}

  void OnCreated() override { Initialized(); }
  virtual void SwitchEffects(bool gray) = 0;

 private:
  Color gray_color;
  std::optional<Color> font_color;
};

// A label that loses its gradient, outline and shadow while it is gray.
class UILabel final : public GrayableLabel {
 public:
  UILabel() : GrayableLabel({0.5f, 0.5f, 0.5f}) {}

 private:
  void SwitchEffects(bool gray) override;
};

// A label with one set of outlines and shadows for each look. A template names them by their place
// among the text effects of the node, from 0.
class UIGrayLabel final : public GrayableLabel {
 public:
  UIGrayLabel() : GrayableLabel(kWhite) {}

  void Bind(Fields& fields) override;

 private:
  void OnCreated() override { SetGray(false); }
  void SwitchEffects(bool gray) override;

  std::vector<int> gray_shadows;
  std::vector<int> normal_shadows;
};

}  // namespace Lumbrix
