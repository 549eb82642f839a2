#pragma once

#include "engine/ui/image.h"

namespace Engine {

class RenderTexture;

// An image of what a render texture sees. Without a source it shows whatever sprite it is given.
class RawImage final : public Image {
 public:
  void Bind(Fields& fields) override;

  void SetSource(Ref<RenderTexture> value);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Ref<RenderTexture> source;
};

}  // namespace Engine
