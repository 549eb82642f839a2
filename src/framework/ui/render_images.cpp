/*
 * Connects render textures to raw images, one sized from the screen and one from the reference
 * size.
 */
#include "framework/ui/render_images.h"

#include "engine/core/view.h"
#include "engine/draw/render_texture.h"
#include "engine/ui/raw_image.h"

namespace Lumbrix {

REGISTER_COMPONENT(UICanvas3D);
REGISTER_COMPONENT(UIRenderImage);

void UICanvas3D::Bind(Fields& fields) { fields("raw_image", raw_image); }

void UICanvas3D::OnCreated() {
  // A render texture already on the node is reused, with its size and density overwritten.
  const Ref<RenderTexture> texture = node().GetOrAdd<RenderTexture>();
  texture->size = PerWorld<View>().ScreenSize();
  texture->pixels_per_unit = PerWorld<View>().PixelsPerUnit();
  raw_image->SetSource(texture);
}

void UIRenderImage::Bind(Fields& fields) { fields("camera", camera); }

void UIRenderImage::OnStart() {
  camera->size = glm::round(View::kReferenceSize * kPixelsPerUnit);
  RawImage& image = *node().Get<RawImage>();
  image.SetSource(camera);
  // The native size comes from the source, so the source is set before it.
  image.SetNativeSize();
}

}  // namespace Lumbrix
