/*
 * Handles the support form from typing to reply. Submit locks the form and sends the text; OnReply
 * either ends through Finish or unlocks the form for another try. Finish passes the result to
 * `on_done`, while the review demo closes the form without calling it.
 */
#include "liveops/support/report_scene.h"

#include "debug/panel/debug_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "farm/wheel/my_wheel_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/my_ui_helper.h"
#include "liveops/sales/my_sale_helper.h"
#include "server/server_message_helper.h"

namespace Quindle {

REGISTER_COMPONENT(ReportScene);

Ref<ReportScene> ReportScene::Open(SceneEffect hide_effect) {
  return MySceneManager::GetDefault().Popup<ReportScene>(kTemplate, SceneEffects::ScaleFadeInEffect,
                                                         std::move(hide_effect));
}

void ReportScene::Bind(Fields& fields) {
  BaseScene::Bind(fields);
  fields("review_word", review_word);
}

void ReportScene::StartReport(std::string support_title, Done done) {
  title = std::move(support_title);
  on_done = std::move(done);
  // Wired before the lookups, so a template that lacks the field or the button can still be
  // closed.
  OnClick("normal_canvas/bg/close_btn", [this] { Finish(false); });

  input = node().Find<InputField>("normal_canvas/bg/report_label");
  submit = node().Find<Button>("normal_canvas/bg/submit_btn");
  if (!input || !submit) return;
  // Starts disabled, as the handler below hears only of changes and would not catch the empty
  // field at the start.
  UIExtensions::SetInteractable(*submit, false);
  input->on_value_changed.Add(this, [this](const std::string& text) {
    UIExtensions::SetInteractable(*submit, !text.empty());
  });
  submit->on_click.Add(this, [this] { Submit(); });
}

void ReportScene::Submit() {
  const std::string text = input->GetText();
  if (text == review_word) return StartReviewDemo();
  if (DebugHelper::IsAccessCode(text)) return DebugHelper::Get().Initialized();

  input->EndEditing();
  input->interactable = false;
  MyUIHelper::AppendButtonLoading(submit);
  // The player hears how it went even after closing the form.
  ServerMessageHelper::Send(title, text, [form = Ref(*this)](bool sent) {
    MemoryStringExtensions::ShowAsToast(
        Localize(sent ? "message_report_completed" : "message_report_faild"));
    // The form may be gone by the time the reply comes, so the Ref is tested; the toast above
    // needs nothing from it.
    if (form) form->OnReply(sent);
  });
}

void ReportScene::OnReply(bool sent) {
  if (sent) return Finish(true);
  // The text is not cleared, so the player can send it again.
  input->interactable = true;
  MyUIHelper::DeleteButtonLoading(submit);
}

void ReportScene::Finish(bool sent) {
  // `on_done` depends on CloseSelf returning true, so a call that does not close the form reports
  // nothing.
  if (CloseSelf()) Call(on_done, sent);
}

void ReportScene::StartReviewDemo() {
  if (CloseSelf()) MyWheelHelper::StartDemoWheels([] { MySaleHelper::StartAllSalesDemo(); });
}

}  // namespace Quindle
