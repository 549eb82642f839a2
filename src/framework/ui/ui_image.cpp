/*
 * Loads the sprite at a path into the image on the same node.
 */
#include "framework/ui/ui_image.h"

#include "engine/ui/image.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIImage);

// Changing image_path alone does nothing until this is called.
void UIImage::UpdateImage() {
  if (image_path.empty()) return;
  node().Get<Image>()->SetSprite(LoaderHelper::GetAsset<Sprite>(image_path));
}

}  // namespace Lumbrix
