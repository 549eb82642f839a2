#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Engine {
class Bundle;
}

namespace Quindle {

struct MoregameConfig;

// The advert for one promoted game, which slides up over whatever is on the screen.
class MoregameInterstitial final : public Component {
 public:
  void Bind(Fields& fields) override;

  // `closed` runs when it has slid away and is destroyed.
  void InnerShow(const MoregameConfig& game_config, const Asset<Bundle>& asset_bundle,
                 Action closed);

 private:
  Routine SlideIn();
  Routine SlideOut(Action closed);
  float Height() const;

  Ref<Node> panel;
};

}  // namespace Quindle
