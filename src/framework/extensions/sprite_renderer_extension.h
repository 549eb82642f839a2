#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class SpriteRenderer;
}

// Fades and colours. Those that take a node act on its active subtree.
namespace Lumbrix::SpriteRendererExtension {

// The alpha of every sprite renderer and canvas group.
Sequence DOFade(Node& node, float end_alpha, float duration);
void SetFade(Node& node, float alpha);
// The colour of every sprite renderer.
Sequence DOColor(Node& node, Color end_color, float duration);

// Endless blinks, which activate the renderer's node. The first goes out, in and out; the second
// in, to half, in and out, and then rests for its last two durations.
Sequence DOBreathe(SpriteRenderer& renderer, float duration);
Sequence DOBreathe2(SpriteRenderer& renderer, float duration1, float duration2, float duration3,
                    float duration4, float duration5, float duration6);

}  // namespace Lumbrix::SpriteRendererExtension
