#pragma once

// The drawing orders that the scene layers give their screens: each layer starts a block, and each
// screen of a layer's stack the next share of it, in which all that the screen draws must stay.
namespace Lumbrix::SceneOrders {

inline constexpr int kPerLayer = 2500;
inline constexpr int kPerScene = 300;

}  // namespace Lumbrix::SceneOrders
