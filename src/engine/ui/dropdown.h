#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace Engine {

class Button;
class ScrollRect;
class Text;

// Shows one of several options, and opens a list of them all when it is clicked.
//
// The list is an inactive screen canvas below this node, so nothing clips it and it goes when the
// control does. It holds a button that catches presses beside the list, and a scroll view whose
// content starts with one inactive row: a button with a text and, optionally, a child "selected".
class Dropdown final : public Selectable {
 public:
  Dropdown() { reacts = false; }

  void Bind(Fields& fields) override;

  const std::vector<std::string>& Options() const { return options; }
  // Selects the first, without telling the listeners.
  void SetOptions(std::vector<std::string> titles);

  int Value() const { return value; }
  // Clamped to the options. Tells the listeners when this is a change.
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const;
  void Open();
  void Close();

  Event<int> on_value_changed;

 private:
  void OnCreated() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Activate() override { Open(); }

  void AddRow(int index);
  void PlacePanel();

  std::vector<std::string> options;
  int value = 0;
  float max_height = 480;
  Ref<Text> label;
  Ref<Node> list;
  Ref<Button> blocker;
  Ref<ScrollRect> panel;
  Ref<Node> row;
};

}  // namespace Engine
