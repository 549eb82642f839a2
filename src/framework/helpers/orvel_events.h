#pragma once

#include "framework/lumbrix.h"

namespace Engine {
struct PointerEvent;
}

// The events that the framework's widgets and services offer.
namespace Lumbrix {

using OrvelEventBool = Event<bool>;
using OrvelEventFloat = Event<float>;
using OrvelEventInt = Event<int>;
using OrvelPointerEventData = Event<const PointerEvent&>;

}  // namespace Lumbrix
