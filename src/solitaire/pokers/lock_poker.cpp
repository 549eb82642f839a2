/*
 * Opens a lock with a key when both are top cards, whichever of the two is tapped. AttackFly takes
 * both off the desk and records a step for each before any animation starts, then blocks input
 * while PlayOpening flies the key into the lock and fades both out. The desk is updated only when
 * that sequence completes.
 */
#include "solitaire/pokers/lock_poker.h"

#include "engine/clips/clip_player.h"
#include "engine/core/component_registry.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/key_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/systems/disable_system.h"

namespace Quindle {
namespace {

constexpr float kJumpHeight = 3;
constexpr float kJumpTime = 0.5f;
constexpr float kFadeTime = 0.25f;
constexpr float kOpenPause = 0.25f;
constexpr float kBlockAfterwards = 0.5f;

}  // namespace

REGISTER_COMPONENT(LockPoker);

// Undo calls this too, which puts the lock back into its first clip after "dakai" has played.
void LockPoker::Initialized() {
  skeleton_animation = front->InChildren<ClipPlayer>();
  skeleton_animation->Play("daiji");
}

bool LockPoker::Attack() {
  if (const auto key = FirstOfKind<KeyPoker>(solitaire_board->top_desk_pokers)) AttackFly(*key);
  return false;
}

void LockPoker::AttackFly(KeyPoker& key_poker) {
  SolitaireBoard& board = *solitaire_board;
  // Both must still be on the desk, so a repeated call cannot remove or record the pair twice.
  if (!board.IsOnDesk(key_poker) || !board.IsOnDesk(*this)) return;
  for (Poker* poker : std::initializer_list<Poker*>{&key_poker, this}) {
    board.DestoryDeskLogicPoker(*poker);
    board.step_buffer_system.AppendBuffer<PokerDestoryBuffer>(*poker);
  }
  const Sequence opening = PlayOpening(key_poker);
  opening.OnComplete(board.Guard([&board] { board.UpdateDeskPokers(); }));
  // The opening lasts 0.5 + 0.25 + 0.25 + 0.25 = 1.25 s, so with the extra 0.5 s the block is 1.75
  // s.
  board.disable_system->Disable(opening.Duration() + kBlockAfterwards);
}

Sequence LockPoker::PlayOpening(KeyPoker& key_poker) {
  const Ref<SpriteRenderer> card = key_poker.front->Find<SpriteRenderer>("bk");
  const Ref<SpriteRenderer> key = key_poker.front->Find<SpriteRenderer>("key");
  key_poker.UpdateZIndex(CardOrder::kUnderScreen);
  const Sequence opening;
  opening.Append(card->FadeTo(0, kFadeTime))
      .Join(key->node().JumpWorldTo(node().WorldPosition(), kJumpHeight, 1, kJumpTime))
      .AppendCallback(Guard([this] {
        MyAudioHelper::PlaySound("open_lock");
        skeleton_animation->Play("dakai");
      }))
      .Append(key->FadeTo(0, kFadeTime))
      .AppendInterval(kOpenPause)
      .AppendCallback(Guard([this] { FadeSides(0, 0, kFadeTime); }))
      .AppendInterval(kFadeTime)
      .OnComplete(Guard([this, &key_poker, card, key, rest = key->node().LocalPosition()] {
        // The key moved and faded apart from the rest of its card, which Hide does not reverse.
        // Its resting place, read before the jump, and both alphas are put back so that undo finds
        // the card whole.
        Hide();
        key_poker.Hide();
        key->node().SetLocalPosition(rest);
        card->color.a = key->color.a = 1;
      }));
  return opening;
}

}  // namespace Quindle
