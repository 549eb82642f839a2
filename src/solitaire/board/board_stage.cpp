#include "solitaire/board/board_stage.h"

#include "engine/core/view.h"
#include "engine/draw/draw_scope.h"

namespace Quindle {
namespace {

constexpr Vec2 kStageHalfSize = View::kReferenceSize / 2.f;
constexpr Vec2 kCardHalfSize{0.75f, 1.05f};
// How far inside the edge a thing starts to fade: about a card's width, so that a card that a
// scroll brings in comes into sight smoothly.
constexpr float kFadeDistance = 1.5f;

}  // namespace

float BoardStage::Presence(Vec2 point) {
  const Vec2 inside = kStageHalfSize - (glm::abs(point) - kCardHalfSize);
  return Clamp01(std::min(inside.x, inside.y) / kFadeDistance);
}

void BoardStage::OnUpdate() {
  for (const Ref<Node>& child : node().Children()) {
    const float presence = Presence(Vec2(child->WorldPosition()));
    const Ref<StageFade> fade = child->Get<StageFade>();
    if (fade) {
      fade->alpha = presence;
    } else if (presence < 1) {
      child->Add<StageFade>()->alpha = presence;
    }
  }
}

void StageFade::Enclose(DrawScope& scope) { scope.tint.a *= alpha; }

}  // namespace Quindle
