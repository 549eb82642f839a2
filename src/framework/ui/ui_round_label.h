#pragma once

#include <string>
#include <string_view>

#include "framework/lumbrix.h"

namespace Lumbrix {

// A text set on an arc, one copy of an inactive child for each character.
class UIRoundLabel final : public Component {
 public:
  void Bind(Fields& fields) override;

  void SetContent(std::string_view content);

 private:
  void OnCreated() override;

  Ref<Node> prefab_label;  // where the middle of the text goes; it holds a text on or below it
  Vec3 point{0};           // the arc's centre
  float single_angle = 0;  // degrees from one character to the next
  std::string text;
};

}  // namespace Lumbrix
