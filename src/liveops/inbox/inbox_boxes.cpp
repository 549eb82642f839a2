// The five kinds of message, and what the answer to each one's box does.

#include "engine/ui/text.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/json/json_record.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/inbox/inbox_helper.h"
#include "liveops/inbox/inbox_message_ui.h"
#include "liveops/support/report_scene.h"
#include "proto/message.pb.h"
#include "server/server_message_helper.h"
#include "server/synchronize_helper.h"
#include "services/platform/platform_helper.h"

namespace Quindle {
namespace {

using Message = InboxHelper::Message;

struct MessageContent {
  void Bind(JsonFields& fields) {
    fields("title", title)("description", description)("details", details);
    fields("synchronizeId", synchronize_id)("code", code)("storeUrl", store_url);
  }
  const std::string& BoxText() const { return details.empty() ? description : details; }

  std::string title;
  std::string description;
  std::string details;
  std::string synchronize_id;
  std::string code;
  std::string store_url;
};

// A letter is shown as its sender wrote it, without markup, as its row in the inbox is.
Ref<MessageBoxScene> OpenBox(const char* template_name) {
  const Ref<MessageBoxScene> box = MySceneManager::GetDefault().Popup<MessageBoxScene>(
      template_name, SceneEffects::ScaleFadeInEffect, SceneEffects::ScaleFadeOutEffect);
  for (const Ref<Text>& label : box->node().AllInChildren<Text>(Search::kAll)) {
    TextStyle style = label->Style();
    style.tags = false;
    label->SetStyle(style);
  }
  return box;
}

// The box closes on either answer. The back key answers as the close button does.
void Ask(const MessageContent& content, const char* button_key, Action on_yes, Action on_no = {}) {
  const Ref<MessageBoxScene> box = OpenBox(MessageBoxScene::kOneButton);
  const auto answer = [box, on_yes, on_no](bool yes) {
    if (box->CloseSelf()) Call(yes ? on_yes : on_no);
  };
  box->StartMessage(content.title, content.BoxText(), Localize(button_key), true, answer);
  box->on_esc_click = std::bind_front(answer, false);
}

void SendRead(const Message& message) {
  ServerMessageHelper::Read(message.partition_key(), message.message_id());
}

// The row may be gone already, if the inbox was rebuilt or closed meanwhile.
void RemoveRow(const Ref<InboxMessageUI>& row) {
  if (row) row->DestoryUI();
  ServerMessageHelper::Get().on_changed.Invoke();
}

void Dismiss(const Message& message, const Ref<InboxMessageUI>& row) {
  InboxHelper::UpdateServerMessage(message);
  SendRead(message);
  RemoveRow(row);
}

// The message is the only way to that save, so it stays until the save has really arrived.
void Restore(const std::string& data_id, const Message& message, const Ref<InboxMessageUI>& row) {
  SynchronizeHelper::Get().Restore(data_id, [message, row](bool arrived) {
    if (arrived) return Dismiss(message, row);
    MemoryStringExtensions::ShowAsToast(Localize("message_restore_faild"));
  });
}

void Reply(const Message& message, const Ref<InboxMessageUI>& row) {
  Dismiss(message, row);
  ReportScene::Open(SceneEffects::ScaleFadeOutEffect)->StartReport(ReportScene::kSupportTitle);
}

void ShowStorePage(const MessageContent& content) {
  const Ref<MessageBoxScene> box = OpenBox(MessageBoxScene::kOneButton);
  box->on_esc_click = [box] { box->CloseSelf(); };
  box->StartMessage(content.title, content.BoxText(), Localize("btn_update"), true,
                    [box, url = content.store_url](bool update) {
                      if (update) return PlatformHelper::OpenWebPage(url);
                      box->CloseSelf();
                    });
}

void ShowNotice(const MessageContent& content) {
  const Ref<MessageBoxScene> box = OpenBox(MessageBoxScene::kNotice);
  box->StartNotice(content.title, content.BoxText(), Localize("btn_ok"),
                   [box] { box->CloseSelf(); });
}

}  // namespace

void InboxHelper::OpenMessage(const Message& message, const Ref<InboxMessageUI>& row) {
  const auto content = ParseJson<MessageContent>(message.content()).value_or(MessageContent());
  if (!content.synchronize_id.empty()) {
    Ask(content, "btn_load_data", std::bind_front(Restore, content.synchronize_id, message, row));
  } else if (!content.code.empty()) {
    Ask(content, "btn_collect", [message, row, code = content.code] {
      SendRead(message);  // before the code can change who the player is
      CollectReward(message, code);
      RemoveRow(row);
    });
  } else if (!content.store_url.empty()) {
    ShowStorePage(content);
  } else if (message.tag() == "Notice") {
    ShowNotice(content);
  } else {
    Ask(content, "btn_report", std::bind_front(Reply, message, row),
        std::bind_front(SendRead, message));
  }
}

}  // namespace Quindle
