#include "framework/ui/marquee.h"

namespace Lumbrix {

REGISTER_COMPONENT(Marquee);

void Marquee::OnStart() {
  childs = node().Children();
  ShowChild();
  Sequence()
      .AppendCallback(Guard([this] { ShowChild(); }))
      .AppendInterval(duration)
      .SetLoops(kEndless)
      .SetTarget(*this);
}

void Marquee::ShowChild() {
  if (childs.empty()) return;
  show_dex = (show_dex + 1) % childs.size();
  for (size_t dex = 0; dex < childs.size(); ++dex) {
    if (childs[dex]) childs[dex]->SetActive(dex == show_dex);
  }
}

}  // namespace Lumbrix
