#pragma once

#include "engine/draw/mesh.h"
#include "engine/draw/renderer.h"

namespace Engine {

// Shows triangles that code has built, in their vertex colours and an optional sprite.
class MeshRenderer final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;

  Mesh mesh;
  SpriteRef sprite;
};

}  // namespace Engine
