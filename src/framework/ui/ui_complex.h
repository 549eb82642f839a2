#pragma once

#include "framework/helpers/orvel_events.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// A switch with two looks, default and lit, each a node that is shown in its turn.
class UIComplex final : public Component {
 public:
  void Bind(Fields& fields) override;

  bool IsDefault() const { return is_default; }
  void SetState(bool to_default);

  // Hears the new `IsDefault`, when it changes.
  OrvelEventBool on_changed;

 private:
  void OnCreated() override { SetState(is_default); }

  Ref<Node> default_object;
  Ref<Node> light_object;
  bool is_default = true;
};

}  // namespace Lumbrix
