#pragma once

#include <vector>

#include "framework/lumbrix.h"
#include "framework/ui/ui_complex.h"

namespace Lumbrix {

// One tab: its switch, on a node that also has its button, and the page that it shows.
struct UITabItem {
  void Bind(Fields& fields) { fields("complex", complex)("object", object); }

  Ref<UIComplex> complex;
  Ref<Node> object;
};

// A row of tabs, of which one is lit and has its page shown. It starts on the first.
class UITabView final : public Component {
 public:
  void Bind(Fields& fields) override { fields("items", items); }

  // Clamped to the tabs.
  void SetIndex(int index);

  // Hears every index that is set, changed or not.
  OrvelEventInt on_changed;

 private:
  void OnCreated() override;

  std::vector<UITabItem> items;
};

// The base of a page that wants to know when it is chosen.
class UIPageItem : public Component {
 public:
  virtual void OnSelect() {}
  virtual void UnSelect() {}
  virtual void JoinClick() {}
};

}  // namespace Lumbrix
