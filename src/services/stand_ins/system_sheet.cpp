/*
 * Puts sheets under one parent node for each world and leads the listed buttons and the back key
 * alike into Answer, which removes the sheet and then calls back.
 */
#include "services/stand_ins/system_sheet.h"

#include <limits>

#include "engine/ui/button.h"
#include "framework/input/escape_input_helper.h"

namespace Quindle {
namespace {

constexpr int kBeforeAllScenes = std::numeric_limits<int>::min();

struct Sheets {
  Ref<Node> parent = Node::Create("system_sheets");
};

}  // namespace

REGISTER_COMPONENT(SystemSheet);

Ref<SystemSheet> SystemSheet::Open(std::string_view template_name, OnAnswer on_answer) {
  const Ref<SystemSheet> sheet =
      Instantiate(template_name, PerWorld<Sheets>().parent)->Get<SystemSheet>();
  sheet->on_answer = std::move(on_answer);
  return sheet;
}

std::vector<Ref<Node>> SystemSheet::AllOpen() { return PerWorld<Sheets>().parent->Children(); }

void SystemSheet::OnCreated() {
  for (const Ref<Node>& button : buttons) {
    // The button's name is copied when it is wired up, so a later renaming does not change the
    // answer.
    button->Get<Button>()->on_click.Add(this, [this, name = button->Name()] { Answer(name); });
  }
  const auto on_back = [this] {
    Answer(kCloseButton);
    return true;
  };
  EscapeInputHelper::Get().Append(*this, on_back, kBeforeAllScenes);
}

void SystemSheet::Answer(const std::string& button) {
  node().Destroy();
  // The callback is taken out before it runs, so answering again from inside it cannot call it
  // twice.
  Call(std::exchange(on_answer, nullptr), button);
}

}  // namespace Quindle
