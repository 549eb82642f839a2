#pragma once

#include <vector>

#include "engine/ui/mesh_effect.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Colours each character of a text, or each cell of an image, from bottom to top.
class UIGradient final : public MeshEffect {
 public:
  void Bind(Fields& fields) override {
    fields("top_color", top_color)("bottom_color", bottom_color);
  }
  void ModifyMesh(Mesh& mesh) override;

  Color top_color;
  Color bottom_color;
};

// Mirrors a graphic about the middle of its rectangle.
class UIFlippable final : public MeshEffect {
 public:
  void Bind(Fields& fields) override { fields("horizontal", horizontal)("vertical", vertical); }
  void ModifyMesh(Mesh& mesh) override;

  bool horizontal = false;
  bool vertical = false;
};

// Bends a text along a curve, such as that of a ribbon.
class UICurved final : public MeshEffect {
 public:
  void Bind(Fields& fields) override { fields("curve_for_text", curve_for_text); }
  void ModifyMesh(Mesh& mesh) override;

  // How far it is lifted, in heights of the rectangle, at even steps from its left edge to its
  // right. A smooth curve runs through them.
  std::vector<float> curve_for_text;

 private:
  float LiftAt(float along) const;
};

}  // namespace Lumbrix
