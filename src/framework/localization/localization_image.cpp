/*
 * Uses the localized text as the image path, adding a UIImage when the node has none.
 */
#include "framework/localization/localization_image.h"

#include "framework/ui/ui_image.h"

namespace Lumbrix {

REGISTER_COMPONENT(LocalizationImage);

void LocalizationImage::Refresh() {
  UIImage& image = *node().GetOrAdd<UIImage>();
  image.image_path = LocalizedText();
  image.UpdateImage();
}

}  // namespace Lumbrix
