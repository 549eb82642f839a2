/*
 * Fills one popup layout in three ways: a message with one button and an optional close button, a
 * choice of two, and a notice with scrolling text. Each way sets labels and click actions by node
 * path. Answers reach the caller through Answering, which binds a fixed value to each button.
 */
#include "flow/scenes/message_box_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/input/escape_button_controler.h"

namespace Quindle {
namespace {

constexpr const char* kTitle = "normal_canvas/bg/popup_title_small/title";
constexpr const char* kDescription = "normal_canvas/bg/popup_desc";
constexpr const char* kScrollingText =
    "normal_canvas/bg/message_label_scroll/viewport/message_label";
constexpr const char* kGreenButton = "normal_canvas/bg/btn_green_long";
constexpr const char* kRedButton = "normal_canvas/bg/btn_red_long";
constexpr const char* kCloseButton = "normal_canvas/bg/close_btn";

constexpr float kTallestBox = 960;

// The text may come from a server. It shrinks only once the box can grow no more.
void GrowToFit(const Text& label) {
  Node& box = *label.node().Parent();
  // Only missing height is added, so short text never shrinks the box. A label 200 high that needs
  // 350 takes a 600 box to 750; one that needs 700 stops it at 960.
  const float lacking = std::max(label.PreferredHeight() - label.node().Size().y, 0.f);
  box.SetSize({box.Size().x, std::min(box.Size().y + lacking, kTallestBox)});
}

template <class Callback, class Answer>
Action Answering(const Callback& callback, Answer answer) {
  // An empty callback gives an empty action, since calling an empty std::function would throw. The
  // lambda keeps copies, as the click comes after StartMessage has returned.
  if (!callback) return nullptr;
  return [callback, answer] { callback(answer); };
}

}  // namespace

REGISTER_COMPONENT(MessageBoxScene);

void MessageBoxScene::StartMessage(const std::string& title, const std::string& message,
                                   const std::string& button, bool visable_close,
                                   std::function<void(bool)> callback) {
  if (const Ref<Node> close = node().Find(kCloseButton)) close->SetActive(visable_close);
  OnClick(kCloseButton, Answering(callback, false));
  SetButton(kGreenButton, button, Answering(callback, true));
  SetText(kDescription, message);
  // Must follow SetText, because the box is measured against the new message.
  if (const Ref<Text> label = node().Find<Text>(kDescription)) GrowToFit(*label);
  SetText(kTitle, title);
}

void MessageBoxScene::StartMessage(const std::string& title, const std::string& message,
                                   const std::string& left_button, const std::string& right_button,
                                   std::function<void(const std::string&)> callback) {
  SetButton(kRedButton, left_button, Answering(callback, kLeft));
  SetButton(kGreenButton, right_button, Answering(callback, kRight));
  // The back key is tied to the green button, so it answers kRight here.
  BindBackKey(kGreenButton);
  SetText(kDescription, message);
  SetText(kTitle, title);
}

void MessageBoxScene::StartNotice(const std::string& title, const std::string& message,
                                  const std::string& button, Action callback) {
  SetButton(kGreenButton, button, std::move(callback));
  BindBackKey(kGreenButton);
  // Long text goes into the scrolling label, so the box is not grown for it.
  SetText(kScrollingText, message);
  SetText(kTitle, title);
}

void MessageBoxScene::SetButton(const std::string& path, const std::string& label, Action action) {
  OnClick(path, std::move(action));
  SetText(path + "/label", label);
}

void MessageBoxScene::BindBackKey(const std::string& path) {
  // GetOrAdd keeps a reused box from gathering a second handler on the same button.
  if (const Ref<Node> button = node().Find(path)) button->GetOrAdd<EscapeButtonControler>();
}

}  // namespace Quindle
