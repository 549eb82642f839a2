// What a card tells the parts of its object tree.
#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// A part that shows the card's number.
class INumberReceiver {
 public:
  virtual void StartNumber(int number) = 0;

 protected:
  ~INumberReceiver() = default;
};

// A part that is drawn at the card's order.
class ILayerReceiver {
 public:
  virtual void UpdateLayer(int z_index) = 0;

 protected:
  ~ILayerReceiver() = default;
};

// Fades everything on and below the node, and leaves the parts' own colours alone.
void FadeTree(Node& top, float alpha, float seconds);

}  // namespace Quindle
