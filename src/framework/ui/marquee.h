#pragma once

#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Shows its children one at a time, round and round, like the lamps of a fairground sign.
class Marquee final : public Component {
 public:
  void Bind(Fields& fields) override { fields("duration", duration); }

 private:
  void OnStart() override;
  void ShowChild();

  std::vector<Ref<Node>> childs;
  float duration = 0.2f;  // for each child
  size_t show_dex = 0;
};

}  // namespace Lumbrix
