#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// Hides a change of screens behind the curtain.
class MyLoadingHelper {
 public:
  // Closes the curtain, calls back under it a second later, and opens it again. No tap gets
  // through meanwhile. Nothing is called when the game is reset first.
  static void LoadingScene(Action callback);
};

}  // namespace Quindle
