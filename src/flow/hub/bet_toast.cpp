/*
 * Builds the toast from its template, places band and text at their starting points, and lets one
 * tween sequence slide, hold, fold and destroy it.
 */
#include "flow/hub/bet_toast.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/ui_canvas.h"

namespace Quindle {

// Both the template's name and the id of the sequence, by which the next toast stops this one.
constexpr const char* kBetToast = "toast_message_play_bet_ui";
constexpr float kToastTextStartX = -140;
constexpr float kToastBandSlideTime = 0.5f;
constexpr float kToastTextSlideTime = 0.6f;
constexpr float kToastStayTime = 0.5f;
constexpr float kToastFoldTime = 0.2f;
constexpr float kToastTextFoldDelay = 0.1f;

Ref<Node> ShowBetToast(BaseScene& scene, const std::string& message, const Ref<Node>& previous) {
  // Stopped before the old toast is destroyed, so that no tween is left to move its nodes.
  KillTweens(kBetToast);
  if (previous) previous->Destroy();
  Node& canvas = scene.GetUICanvas()->node();
  const Ref<Node> toast = Instantiate(kBetToast, canvas);

  const Ref<Text> label = toast->InChildren<Text>();
  label->SetText(message);
  Node& text = label->node();
  Node& band = toast->InChildren<Image>()->node();
  text.SetLocalPosition({kToastTextStartX, 0});
  band.SetLocalPosition({-canvas.Size().x, 0});
  // The text is the slower to arrive, at 0.6 s; the stay lasts until 1.1 s, and the text, folding
  // 0.1 s after the band, ends at 1.4 s.
  Sequence()
      .Append(band.MoveXTo(0, kToastBandSlideTime))
      .Join(text.MoveXTo(0, kToastTextSlideTime))
      .AppendInterval(kToastStayTime)
      .Append(band.ScaleYTo(0, kToastFoldTime))
      .Join(text.ScaleYTo(0, kToastFoldTime).SetDelay(kToastTextFoldDelay))
      .SetId(kBetToast)
      .OnComplete(toast->Guard([toast] { toast->Destroy(); }));
  return toast;
}

}  // namespace Quindle
