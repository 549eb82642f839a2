#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/align.h"
#include "engine/ui/layout.h"
#include "engine/ui/padding.h"

namespace Engine {

// The base of the components that place their node's active children.
class LayoutGroup : public Component, public LayoutSource {
 public:
  void Bind(Fields& fields) override;

  virtual void Arrange(Axis axis) = 0;

  Padding padding;
  Align align = Align::kCenter;

 protected:
  // The children that take part.
  std::vector<Ref<Node>> Items() const;
  // The length inside the padding.
  float Room(Axis axis) const;
  // How much of the unused length goes before the content, by the alignment.
  float Lead(Axis axis, float unused) const;
  // `start` is measured from the padding's left or top edge.
  void Place(Node& item, Axis axis, float start, float length) const;

 private:
  void OnEnable() override { Layout::MarkDirty(node()); }
  void OnResized() override { MarkIfEnabled(); }
  void OnChildrenChanged() override { MarkIfEnabled(); }
  void OnChildResized() override { MarkIfEnabled(); }
  void MarkIfEnabled();
};

}  // namespace Engine
