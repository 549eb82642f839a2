#include "framework/ui/gray_labels.h"

#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/ui/mesh_effects.h"

namespace Lumbrix {

REGISTER_COMPONENT(UILabel);
REGISTER_COMPONENT(UIGrayLabel);

void GrayableLabel::Initialized() {
  if (!font_color) font_color = node().Get<Text>()->color;
}

void GrayableLabel::SetGray(bool gray) {
  Initialized();
  node().Get<Text>()->color = gray ? gray_color : *font_color;
  SwitchEffects(gray);
}

void UILabel::SwitchEffects(bool gray) {
  UIExtensions::SetEnabledSafe(node().Get<UIGradient>(), !gray);
  UIExtensions::SetEnabledSafe(node().Get<Outline>(), !gray);
  UIExtensions::SetEnabledSafe(node().Get<Shadow>(), !gray);
}

void UIGrayLabel::Bind(Fields& fields) {
  GrayableLabel::Bind(fields);
  fields("gray_shadows", gray_shadows)("normal_shadows", normal_shadows);
}

void UIGrayLabel::SwitchEffects(bool gray) {
  const auto effects = node().AllInChildren<TextEffect>();
  for (const int place : gray_shadows) effects.at(place)->SetEnabled(gray);
  for (const int place : normal_shadows) effects.at(place)->SetEnabled(!gray);
}

}  // namespace Lumbrix
