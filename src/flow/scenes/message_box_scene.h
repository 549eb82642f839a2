#pragma once

#include <functional>
#include <string>

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The general dialog, in three templates. Open one as a popup and fill it with the operation that
// belongs to it. The box never closes itself: that is the callback's job. Texts are shown as given.
class MessageBoxScene final : public BaseScene {
 public:
  static constexpr const char* kOneButton = "message_box_scene";
  static constexpr const char* kTwoButtons = "message_box_cancel_scene";
  static constexpr const char* kNotice = "notice_details_scene";

  static constexpr const char* kLeft = "left";
  static constexpr const char* kRight = "right";

  // One button: true for it, false for the close button. The back key does nothing.
  void StartMessage(const std::string& title, const std::string& message, const std::string& button,
                    bool visable_close, std::function<void(bool)> callback);
  // Two buttons: kLeft for the red one, kRight for the green one and for the back key.
  void StartMessage(const std::string& title, const std::string& message,
                    const std::string& left_button, const std::string& right_button,
                    std::function<void(const std::string&)> callback);
  // A long text that scrolls. The back key presses the button.
  void StartNotice(const std::string& title, const std::string& message, const std::string& button,
                   Action callback);

 private:
  void SetButton(const std::string& path, const std::string& label, Action action);
  void BindBackKey(const std::string& path);
};

}  // namespace Quindle
