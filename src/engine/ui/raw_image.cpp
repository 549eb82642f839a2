#include "engine/ui/raw_image.h"

#include "engine/draw/render_texture.h"
#include "engine/engine.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Bind(Fields& fields) {
  Image::Bind(fields);
  fields("source", source);
}

void RawImage::SetSource(Ref<RenderTexture> value) {
  source = std::move(value);
  OnUpdate();
}

void RawImage::OnCreated() {
  OnUpdate();
  Image::OnCreated();
}

void RawImage::OnUpdate() {
  // The source makes a new sprite when its size changes.
  if (source && source->GetSprite() != GetSprite()) SetSprite(source->GetSprite());
}

}  // namespace Engine
