/*
 * Edits a string held as UTF-8 while every place, length and limit counts characters. Typing,
 * pasting and deleting all come down to Replace, which filters the new text, swaps it in, moves
 * the caret and tells the listeners. Each change of text, caret or selection ends in Refresh,
 * which brings the label, placeholder, highlight and caret into line. Whether the field is being
 * edited is not stored here: it is read from the EventSystem's focus, so editing starts and ends
 * by moving that focus.
 */
#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "platform/clipboard.h"
#include "platform/host.h"

namespace Engine {
namespace {

constexpr float kBlinkTime = 0.5f;
// Keeps a pasted novel from stalling the game in a field that has no limit of its own.
constexpr int kLongestText = 16000;

// Counts decoded characters, not bytes: "aé" takes three bytes and counts as 2.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) Utf8::Next(text, offset);
  return count;
}

// Turns a place into the byte where that character starts, as substr needs: in "aéb", place 2 is
// byte 3. A place past the end gives the text's size, a negative one gives 0.
size_t ByteOffset(std::string_view text, int place) {
  size_t offset = 0;
  for (; place > 0 && offset < text.size(); --place) Utf8::Next(text, offset);
  return offset;
}

// The first `room` characters that a field can hold: no control codes and no malformed ones.
std::string Acceptable(std::string_view typed, int room, bool multiline) {
  std::string accepted;
  for (size_t offset = 0; offset < typed.size() && room > 0;) {
    const size_t start = offset;
    const char32_t code = Utf8::Next(typed, offset);
    // A line break passes only in a multiline field. Tabs and carriage returns lie below the space
    // and are dropped, and a dropped character uses up no room.
    const bool allowed = code == '\n' ? multiline : code >= ' ' && code != Utf8::kReplacement;
    if (!allowed) continue;
    accepted += typed.substr(start, offset - start);
    --room;
  }
  return accepted;
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("text", text)("limit", limit)("multiline", multiline);
  fields("label", label)("placeholder", placeholder)("caret", caret)("highlight", highlight);
}

void InputField::SetText(std::string_view value) { Replace(0, Length(), value); }

void InputField::SetPlaceholder(std::string hint) {
  if (placeholder) placeholder->SetText(std::move(hint));
}

// The focus is the only record of editing, so at most one field in a world is being edited.
bool InputField::IsEditing() const { return PerWorld<EventSystem>().Focus() == this; }

void InputField::BeginEditing() {
  if (!IsActiveAndEnabled()) return;
  // Read before the focus moves, since IsEditing is true afterwards. A second call while editing
  // then raises no second begin event, though it still sends the caret to the end.
  const bool began = !IsEditing();
  PerWorld<EventSystem>().SetFocus(this);
  if (began) on_begin_edit.Invoke();
  MoveCaret(Length());
}

// Gives the focus up only if this field holds it, so that closing one field cannot take the keys
// from another.
void InputField::EndEditing() {
  if (IsEditing()) PerWorld<EventSystem>().SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  // The first click goes to the end, ready to add or delete; later ones place the caret.
  if (!IsEditing()) return Press();
  MoveCaret(PlaceNearest(label->node().WorldToLocal(event.position)));
}

void InputField::OnKey(Platform::Key key) {
  using enum Platform::Key;
  switch (key) {
    case kBackspace:
      // At place 0 this asks for -1, which Erase ignores unless everything is selected.
      return Erase(caret_place - 1);
    case kDelete:
      return Erase(caret_place);
    case kLeft:
      return MoveCaret(caret_place - 1);
    case kRight:
      return MoveCaret(caret_place + 1);
    case kUp:
      // Up is +1 because y grows upwards in the label's space.
      return MoveCaretByLines(1);
    case kDown:
      return MoveCaretByLines(-1);
    case kHome:
      return MoveCaret(0);
    case kEnd:
      return MoveCaret(Length());
    case kCopy:
      return GetHost().clipboard().SetText(text);
    case kCut:
      // The clipboard is filled before Insert empties the text. With nothing selected, Insert("")
      // replaces an empty range and changes nothing.
      if (all_selected) GetHost().clipboard().SetText(text);
      return Insert("");
    case kSelectAll:
      return SelectAll();
    case kPaste:
      // Pasted text goes through the same filter and limit as typed text.
      return Insert(GetHost().clipboard().GetText());
    case kEnter:
      return multiline ? Insert("\n") : EndEditing();
    case kEscape:
      return EndEditing();
    default:
      return;
  }
}

void InputField::OnFocusLost() {
  MoveCaret(0);
  // Passes a copy, so a listener that sets the text does not change the string it was handed.
  on_end_edit.Invoke(std::string(text));
}

void InputField::OnCreated() {
  // The label is used unchecked here and everywhere else, so a template must supply it.
  // Placeholder, caret and highlight may be left out.
  TextStyle style = label->Style();
  style.wrap = multiline;
  style.tags = false;  // what the player types is never markup
  style.min_size = 0;
  style.balance = false;  // lines that moved as the player typed would lose their place
  label->SetStyle(style);
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEditing();
}

int InputField::Length() const { return CharacterCount(text); }

// Swaps the characters from `from` up to but not including `to` for what can be accepted of
// `typed`.
void InputField::Replace(int from, int to, std::string_view typed) {
  // The replaced characters free their room first: with a limit of 10 and 8 characters, replacing
  // 3 leaves 10 - (8 - 3) = 5. With no room left, nothing is accepted but the range still goes.
  const int room = (limit > 0 ? limit : kLongestText) - (Length() - (to - from));
  const std::string accepted = Acceptable(typed, room, multiline);
  const std::string edited =
      text.substr(0, ByteOffset(text, from)) + accepted + text.substr(ByteOffset(text, to));
  // The new text must be in place before MoveCaret, which clamps to its length and redraws it.
  // Listeners run last and find text and caret in agreement; they get the local copy, which stays
  // as it is if they set the text again.
  const bool changed = std::exchange(text, edited) != edited;
  MoveCaret(from + CharacterCount(accepted));
  if (changed) on_value_changed.Invoke(edited);
}

void InputField::Insert(std::string_view typed) {
  if (all_selected) return SetText(typed);
  Replace(caret_place, caret_place, typed);
}

void InputField::Erase(int place) {
  if (all_selected) return SetText("");
  // Out of range happens in normal use, with Backspace at the start or Delete at the end.
  if (place >= 0 && place < Length()) Replace(place, place + 1, "");
}

void InputField::SelectAll() {
  // An empty text is never marked as selected.
  all_selected = !text.empty();
  Refresh();
}

// Any move drops the selection, and a place outside the text is pulled to its nearest end.
void InputField::MoveCaret(int place) {
  all_selected = false;
  caret_place = std::clamp(place, 0, Length());
  Refresh();
}

// Aims one cell height above or below the caret at the same x. Beyond the first or last line the
// nearest line is the current one, so the caret stays on it. The x is not remembered: crossing a
// short line leaves the caret at that line's end for the next step.
void InputField::MoveCaretByLines(int lines) {
  const Rect cell = label->GetLayout().CellOf(caret_place);
  MoveCaret(PlaceNearest({cell.min.x, cell.Center().y + lines * cell.Size().y}));
}

int InputField::PlaceNearest(Vec2 label_point) const {
  // The nearest line first, then the nearest place on it.
  const auto distance = [&](int place) {
    const Rect cell = label->GetLayout().CellOf(place);
    // Pairs compare by their first part, then their second. Rounding makes small height
    // differences within a line equal, so 0.3 and 0.4 both count as 0 and x decides.
    return std::pair(std::round(std::abs(cell.Center().y - label_point.y)),
                     std::abs(cell.min.x - label_point.x));
  };
  int nearest = 0;
  for (int place = Length(); place > 0; --place) {
    if (distance(place) < distance(nearest)) nearest = place;
  }
  return nearest;
}

// The order matters: text and cut-off are settled before ShowCaret measures the label, and the old
// blink is stopped before a new one starts.
void InputField::Refresh() {
  label->SetText(text);
  if (placeholder) placeholder->node().SetActive(text.empty());
  if (highlight) highlight->SetActive(all_selected);
  CutOffUnlessEditing();
  blinking.Stop();
  if (IsEditing()) return ShowCaret();
  label->node().SetAnchoredPosition(Vec2(0));
  if (caret) caret->SetActive(false);
}

// While editing the whole text is there to slide through; otherwise what does not fit is cut off
// with "…" rather than mid-letter at the box's edge.
void InputField::CutOffUnlessEditing() {
  TextStyle style = label->Style();
  // Ellipsis is wanted only for a single line that is not being edited. If the style already
  // agrees there is nothing to set; otherwise flipping it gives the wanted value.
  if (style.ellipsis == (!multiline && !IsEditing())) return;
  style.ellipsis = !style.ellipsis;
  label->SetStyle(style);
}

void InputField::ShowCaret() {
  if (!caret) return;
  const Rect cell = label->GetLayout().CellOf(caret_place);
  caret->SetSize({caret->Size().x, cell.Size().y});
  caret->SetLocalPosition({cell.min.x, cell.Center().y});

  // Slides no further than it must; a text that fits does not slide at all.
  const Rect box = label->node().LocalRect();
  Vec2 slide = label->GetLayout().Overflows() ? label->node().AnchoredPosition() : Vec2(0);
  // Keeps the caret between the box's edges. With a box from 0 to 100 and the caret at 130, a
  // slide of 0 becomes 100 - 130 = -30, which shows it at 100. Moving on to 20 raises the slide to
  // -20, which shows it at 0.
  slide = glm::min(glm::max(slide, box.min - cell.min), box.max - Vec2(cell.min.x, cell.max.y));
  label->node().SetAnchoredPosition(multiline ? Vec2(0, slide.y) : Vec2(slide.x, 0));
  // A fresh blink starts in the shown state, so the caret is visible right after each key.
  blinking = StartRoutine(Blink());
}

// Has no end of its own; Refresh stops it through `blinking`.
Routine InputField::Blink() {
  for (bool shown = true;; shown = !shown) {
    caret->SetActive(shown);
    co_await Seconds(kBlinkTime);
  }
}

}  // namespace Engine
