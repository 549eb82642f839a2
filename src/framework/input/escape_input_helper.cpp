#include "framework/input/escape_input_helper.h"

#include <algorithm>

#include "engine/core/input.h"

namespace Lumbrix {

void EscapeInputHelper::Append(const Object& owner, PressBackEventHandler handler, int order,
                               int guid) {
  Remove(owner);
  const auto place = std::ranges::upper_bound(handlers, order, {}, &PressBackData::order);
  handlers.insert(place, {&owner, std::move(handler), order, guid});
}

void EscapeInputHelper::Remove(const Object& owner) {
  std::erase_if(handlers, [&](const auto& entry) { return !entry.owner || entry.owner == &owner; });
}

void EscapeInputHelper::Remove(int guid) {
  std::erase_if(handlers, [guid](const auto& entry) { return entry.guid == guid; });
}

void EscapeInputHelper::EscapeKeyDown() {
  // A copy, because a handler may add and remove handlers.
  for (const PressBackData& entry : std::vector(handlers)) {
    if (entry.owner && entry.handler()) return;
  }
}

void EscapeInputHelper::OnUpdate() {
  if (!IsBusying() && PerWorld<Input>().KeyPressedOutsideFocus(Key::kEscape)) EscapeKeyDown();
}

}  // namespace Lumbrix
