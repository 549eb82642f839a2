/*
 * Fades through one Tint on the top node, ending that tint's running fade so the newest wins.
 */
#include "solitaire/pokers/card_parts.h"

#include "engine/draw/tint.h"

namespace Quindle {

void FadeTree(Node& top, float alpha, float seconds) {
  const Ref<Tint> tint = top.GetOrAdd<Tint>();
  KillTweens(tint);
  TweenValue(
      *tint, [tint] { return tint->color.a; }, [tint](float value) { tint->color.a = value; },
      alpha, seconds)
      .SetId(tint);
}

}  // namespace Quindle
