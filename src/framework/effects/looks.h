#pragma once

#include <string>

#include "engine/draw/drawable.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// A vertical blend of two colours that fills the view, behind everything else.
class GradientBackground final : public Drawable {
 public:
  void Bind(Fields& fields) override {
    fields("top_color", top_color)("bottom_color", bottom_color);
  }
  void Enclose(DrawScope& scope) override;
  void Draw(DrawList& list) override;

  Color top_color{0, 0, 1};
  Color bottom_color = kWhite;
};

// The base of the components that choose by name how the renderer on their node is blended: a name
// with "Additive" in it glows, one with "Gray" has no colour, and any other is drawn plainly.
class NamedLook : public Component {
 public:
  void Bind(Fields& fields) override { fields("shader_name", shader_name); }

 protected:
  explicit NamedLook(std::string shader_name) : shader_name(std::move(shader_name)) {}

 private:
  void OnCreated() override;

  std::string shader_name;
};

class SpriteRendererShader final : public NamedLook {
 public:
  SpriteRendererShader() : NamedLook("Custom/GradualColor") {}
};

class UIParticleSystemShader final : public NamedLook {
 public:
  UIParticleSystemShader() : NamedLook("Mobile/Particles/Additive") {}
};

}  // namespace Lumbrix
