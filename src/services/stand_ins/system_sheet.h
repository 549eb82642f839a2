#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

// A screen of the device rather than of the game. It lies over every scene, belongs to no layer,
// and so stays up whatever the game does underneath. Its template lists the buttons that end it;
// the back key presses "close_btn".
class SystemSheet final : public Component {
 public:
  static constexpr const char* kCloseButton = "close_btn";
  using OnAnswer = std::function<void(const std::string& button)>;

  // Calls back once, with the name of the button that ended it.
  static Ref<SystemSheet> Open(std::string_view template_name, OnAnswer on_answer);
  // Oldest first.
  static std::vector<Ref<Node>> AllOpen();

  void Bind(Fields& fields) override { fields("buttons", buttons); }
  // Ends the sheet as that button does.
  void Answer(const std::string& button);

 private:
  void OnCreated() override;

  std::vector<Ref<Node>> buttons;
  OnAnswer on_answer;
};

}  // namespace Quindle
