#pragma once

#include <string>

#include "engine/ui/key_handler.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;

// A box to type in. Editing starts with a click, and ends with a press elsewhere, Escape, or Enter
// in a single-line field. The label slides inside its parent to keep the caret in sight; when not
// editing, a single line too long for its box ends in "…".
class InputField final : public Selectable, public KeyHandler {
 public:
  InputField() { reacts = false; }

  void Bind(Fields& fields) override;

  const std::string& GetText() const { return text; }
  // In characters, as the limit is.
  int Length() const;
  // Keeps to the limit and the line rule, and tells the listeners when this is a change.
  void SetText(std::string_view value);
  void SetPlaceholder(std::string hint);

  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;
  void OnKey(Platform::Key key) override;
  void OnTextTyped(std::string_view typed) override { Insert(typed); }
  void OnFocusLost() override;

  int limit = 0;  // in characters; 0 is none
  bool multiline = false;

  Event<> on_begin_edit;
  Event<const std::string&> on_value_changed;
  Event<const std::string&> on_end_edit;

 private:
  void OnCreated() override;
  void OnDisable() override;
  void Activate() override { BeginEditing(); }

  // Places in the text are counted in characters.
  void Replace(int from, int to, std::string_view typed);
  // These two act on the selection instead, when there is one.
  void Insert(std::string_view typed);
  void Erase(int place);

  void SelectAll();
  void MoveCaret(int place);
  void MoveCaretByLines(int lines);
  int PlaceNearest(Vec2 label_point) const;
  void Refresh();
  void CutOffUnlessEditing();
  void ShowCaret();
  Routine Blink();

  std::string text;
  Ref<Text> label;
  Ref<Text> placeholder;
  Ref<Node> caret;
  Ref<Node> highlight;

  int caret_place = 0;
  bool all_selected = false;  // the only selection there is
  RoutineHandle blinking;
};

}  // namespace Engine
