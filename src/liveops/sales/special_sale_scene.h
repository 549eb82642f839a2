#pragma once

#include <vector>

#include "framework/scenes/base_scene.h"

namespace Quindle {

struct SaleGroupConfig;

// The sale popup: a page for each offer, and arrows to leaf through them when there are several.
class SpecialSaleScene final : public BaseScene {
 public:
  static Ref<SpecialSaleScene> Open();

  void Bind(Fields& fields) override;

  // An offer whose template is missing gets no page, and without any page the popup closes again.
  // `closed` runs once it is closed.
  void OnStart(const std::vector<SaleGroupConfig>& configs, Action closed);

 private:
  using BaseScene::OnStart;

  void AddPage(const SaleGroupConfig& group);
  void Leaf(bool next);
  // Slides that page in, from the right when it is the next one.
  Routine UpdatePage(int index, bool next);

  Ref<Node> content;
  Ref<Node> buttons;
  int page_index = 0;
};

}  // namespace Quindle
