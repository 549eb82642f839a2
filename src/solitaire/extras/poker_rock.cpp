/*
 * Shows a count as stones and knocks one loose for each play. UpdateIndex builds the whole picture
 * from a count, so it serves both the start and undo; EatPoker lowers the count and animates the
 * difference. Both rely on the list that OnCreated fills, where stone n sits at index n - 1.
 */
#include "solitaire/extras/poker_rock.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/extra_steps.h"

namespace Quindle {
namespace {

constexpr int kPieces = 5;
constexpr float kShakeAngle = 2;
constexpr int kShakes = 3;
constexpr float kShakeTime = 0.5f;
constexpr Vec2 kFall{0, -1.5f};
constexpr float kFallTime = 0.35f;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(PokerRock);

void PokerRock::OnCreated() {
  for (int number = 1; number <= kPieces; ++number) {
    const auto piece = node().Find<SpriteRenderer>(std::to_string(number));
    rock_configs.push_back({piece, piece->node().LocalPosition()});
  }
}

Routine PokerRock::UpdateIndex(int count) {
  number_step = count;
  // Finishes a knock still under way first; otherwise its end could hide a stone that is shown
  // again below.
  CompleteTweens(this);
  for (int index = 0; index < kPieces; ++index) {
    const auto& [piece, start_position] = rock_configs[index];
    piece->node().SetActive(index < count);
    // A fallen stone was moved to the board by Drop and has to come back before its local position
    // means anything.
    piece->node().SetParent(node());
    piece->node().SetLocalPosition(start_position);
    piece->node().SetLocalRotation(0.f);
    piece->node().SetLocalScale(1.f);
    piece->color.a = 1;
  }
  UpdateZIndex(poker->sorting_order);
  co_return;
}

Routine PokerRock::EatPoker() {
  if (number_step <= 0) co_return;
  MyAudioHelper::PlaySound("open_curtain");
  // Records the old count, then lowers it.
  solitaire_board().step_buffer_system.AppendBuffer<ExtraStepBuffer>(*this, number_step--);

  // The pivot shakes rather than the card, which a rope may be pulling away.
  Node& pivot = *poker->transform_rotation;
  pivot.SetLocalRotation(0.f);
  const Sequence knock;
  knock.SetId(this);
  knock.Append(TransformExtension::DOShakeRotateZ(pivot, kShakeAngle, kShakes, kShakeTime));
  // The lowered count is the index of the stone to drop. From 7, the knocks to 6 and 5 only shake;
  // the one to 4 drops the fifth stone.
  if (number_step < kPieces) Drop(knock, *rock_configs[number_step].piece);
}

void PokerRock::Drop(const Sequence& knock, SpriteRenderer& piece) {
  Node& stone = piece.node();
  // Off the pivot, so the stone falls without following the card's further moves.
  stone.SetParent(solitaire_board().node(), Keep::kWorld);
  stone.SetLocalRotation(poker->card_config.angle);
  knock.Append(stone.MoveBy(kFall, kFallTime).SetEase(Ease::kInQuad))
      .Join(piece.FadeTo(0, kFadeTime).SetDelay(kFadeDelay))
      .OnComplete(piece.Guard([&stone] { stone.SetActive(false); }));
}

}  // namespace Quindle
