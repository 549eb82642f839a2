#pragma once

#include <functional>
#include <string>

#include "framework/scenes/base_scene.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Quindle {

// The form in which the player writes to the support team. Two texts are never sent: the review
// word of its template shows a store's reviewer everything that is for sale, and today's debug code
// opens the debug panel.
class ReportScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "report_scene";
  // What the team sees as the title of an ordinary message.
  static constexpr const char* kSupportTitle = "Support";
  // Hears true when the message was sent, and false when the player closed the form.
  using Done = std::function<void(bool sent)>;

  // An empty one on the default layer.
  static Ref<ReportScene> Open(SceneEffect hide_effect = nullptr);

  void Bind(Fields& fields) override;
  void StartReport(std::string support_title, Done done = {});

 private:
  void Submit();
  void OnReply(bool sent);
  void Finish(bool sent);
  void StartReviewDemo();

  std::string review_word;
  std::string title;
  Done on_done;
  Ref<InputField> input;
  Ref<Button> submit;
};

}  // namespace Quindle
