#include "framework/ui/my_ui_helper.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"

namespace Lumbrix {
namespace {

constexpr const char* kLoadingImage = "___LOADING_IMAGE";

}  // namespace

void MyUIHelper::AppendButtonLoading(const Ref<Selectable>& button, bool gray_button) {
  if (!button) return;
  button->interactable = false;
  if (gray_button) TransformExtension::SetGrayTransform(button->node(), true);
  if (const Ref<Text> label = button->node().InChildren<Text>()) label->node().SetActive(false);
  AppendLoading(button->node());
}

void MyUIHelper::DeleteButtonLoading(const Ref<Selectable>& button) {
  if (!button) return;
  UIExtensions::SetInteractable(*button, true);
  if (const auto label = button->node().InChildren<Text>(Search::kAll))
    label->node().SetActive(true);
  DeleteLoading(button->node());
}

void MyUIHelper::AppendLoading(Node& parent) {
  Instantiate("loading_ui", parent)->SetName(kLoadingImage);
}

void MyUIHelper::DeleteLoading(Node& parent) {
  if (const Ref<Node> spinner = parent.TryFind(kLoadingImage)) spinner->Destroy();
}

}  // namespace Lumbrix
