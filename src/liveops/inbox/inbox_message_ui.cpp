/*
 * Fills an inbox row built from a template with its icon, text and buttons, and later removes it.
 * Each button passes the row to its handler, so that a handler can fold away its own row.
 */
#include "liveops/inbox/inbox_message_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "liveops/inbox/inbox_message_data.h"

namespace Quindle {
namespace {

constexpr float kFoldTime = 0.2f;

void AddButton(InboxMessageUI& row, Node& area, const ButtonConfig& config) {
  const Ref<Node> button = Instantiate(config.template_name, area);
  button->SetLocalPosition(config.local_position);
  // The handler copies on_click, as the config may not outlive this call.
  button->Get<Button>()->on_click.Add(
      &row, [row = Ref(row), on_click = config.on_click] { Call(on_click, *row); });
  if (!config.label.empty()) UIExtensions::SetContent(button->InChildren<Text>(), config.label);
}

}  // namespace

REGISTER_COMPONENT(InboxMessageUI);

void InboxMessageUI::StartInboxMessage(const InboxMessageData& data) {
  if (data.icon_sprite) {
    if (const auto icon = node().Find<Image>("icon")) icon->SetSprite(data.icon_sprite);
  } else if (!data.icon.empty()) {
    UIExtensions::SetImage(node(), "icon", data.icon + ".png");
  }
  UIExtensions::SetText(node(), "description", data.description);
  if (const Ref<Node> area = node().TryFind("buttons")) {
    // Clears the template's buttons and those of an earlier call, so that they do not pile up.
    area->DestroyChildren();
    for (const ButtonConfig& config : data.buttons) AddButton(*this, *area, config);
  }
}

void InboxMessageUI::DestoryUI() {
  // Cleared before the fold starts, or a second tap during it could run the action again.
  for (const Ref<Button>& button : node().AllInChildren<Button>(Search::kAll)) {
    button->on_click.Clear();
  }
  node().ScaleXTo(0, kFoldTime).OnComplete(Guard([this] { node().Destroy(); }));
}

}  // namespace Quindle
