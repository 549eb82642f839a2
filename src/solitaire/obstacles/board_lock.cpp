/*
 * Builds a lock's clouds and its column of items, and keeps both in step with `base_locks`, the
 * list that decides whether the lock still holds. EatPoker takes an item off that list, Vanish
 * shrinks it from view, and UpdateLock then closes up the column or starts the routine that clears
 * the clouds. Restore runs the other way for undo. UpdateLock goes by the list as it stands, so
 * the list has to be changed first.
 */
#include "solitaire/obstacles/board_lock.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/pokers/card_parts.h"
#include "solitaire/systems/disable_system.h"

namespace Quindle {
namespace {

constexpr float kItemStep = 0.9f;
constexpr float kBarRise = 0.5f;  // above its item
// The top item's distance from the column's upper end, at first and once an item has gone.
constexpr float kFirstInset = 0.5f;
constexpr float kLaterInset = 1;
constexpr float kItemMoveTime = 0.25f;

constexpr float kCloudSpacing = 1.8f;  // at the most
constexpr Vec2 kCloudInset{2, 0.9f};
constexpr Vec2 kCloudShift{-0.175f, 0};
constexpr float kCloudInterval = 0.01f;
constexpr float kCloudFadeTime = 0.25f;
constexpr float kClearingTime = 0.5f;

// The column is centred on the lock's origin, so three items span 2.7 and reach 1.35 above it.
float ColumnTop(size_t items) { return items * kItemStep / 2; }

}  // namespace

REGISTER_COMPONENT(BoardLock);

void BoardLock::StartLock(const LockConfig& config) {
  lock_config = config;
  node().SetLocalPosition(config.position);
  CreateClouds();
  CreateItems();
}

void BoardLock::CreateClouds() {
  const ViewConfig& area = lock_config.back;
  const Vec2 size(area.width, area.height);
  // Rounding up keeps the clouds no further apart than the limit. An area 5 wide gets 3 columns,
  // and after the inset of 2 they stand 1 apart.
  const Vec2 counts = glm::ceil(size / kCloudSpacing);
  // Clouds are children of the lock, so its position is subtracted from that of the area.
  const Vec2 first = area.position - lock_config.position - size / 2.f + kCloudInset + kCloudShift;
  const float facing = lock_config.position.x > area.position.x ? -1 : 1;
  for (int row = 0; row < counts.y; ++row) {
    for (int column = 0; column < counts.x; ++column) {
      const Ref<Node> cloud = Instantiate("lock_cloud", node());
      cloud->SetLocalPosition(first + (size - kCloudInset) / counts * Vec2(column, row));
      cloud->SetLocalScale({facing, 1, 1});
      lock_clouds.push_back(cloud->InChildren<SpriteRenderer>());
    }
  }
}

void BoardLock::CreateItems() {
  for (const LockItemConfig& record : lock_config.locks) {
    if (const auto item = MyPokerHelper::CreateBaseLock(*this, record)) base_locks.push_back(item);
  }
  // Only items that were really made count here. Three of them are placed at 0.85, -0.05 and
  // -0.95.
  float y = ColumnTop(base_locks.size()) - kFirstInset;
  for (const Ref<BaseLock>& item : base_locks) {
    // The number of bars so far is the item's index from the top. LayOutItems sorts by it, which
    // brings a restored item back to its old place.
    item->sorting_order = static_cast<int>(lock_slipts.size());
    item->node().SetLocalPosition({0, y});
    const char* bar = lock_slipts.empty() ? "board_lock_top" : "board_lock_slipt";
    lock_slipts.emplace_back(Instantiate(bar, node()))->SetLocalPosition({0, y + kBarRise});
    y -= kItemStep;
  }
}

void BoardLock::UpdateZIndex(int sorting_order) {
  node().Broadcast(&ILayerReceiver::UpdateLayer, sorting_order);
}

void BoardLock::FadeTo(float target_alpha, float seconds) {
  // Asking again for the same alpha starts no new fade.
  if (std::exchange(alpha, target_alpha) != target_alpha) FadeTree(node(), alpha, seconds);
}

bool BoardLock::Locks(const BoardLock& lock) const {
  // A lock's own position may lie in its own area, and without this test it would then lock
  // itself.
  return &lock != this && Covers(lock.lock_config.position);
}

Ref<BaseLock> BoardLock::EatPoker(const Poker& poker) {
  const auto match =
      std::ranges::find_if(base_locks, [&](const auto& item) { return item->EatingPoker(poker); });
  if (match == base_locks.end()) return nullptr;
  // The reference is copied out first, because erasing makes `match` invalid.
  const Ref<BaseLock> item = *match;
  base_locks.erase(match);
  return item;
}

Tween BoardLock::Vanish(BaseLock& item, float delay) {
  return item.node()
      .ScaleTo(0.f, kItemMoveTime)
      .SetDelay(delay)
      .SetId(item)
      .OnComplete(item.Guard([&item] { item.node().SetActive(false); }));
}

void BoardLock::Restore(BaseLock& item, SolitaireBoard& board) {
  // A shrinking still under way would otherwise go on and hide the item again.
  KillTweens(item);
  item.node().SetLocalScale(1.f);
  item.node().SetActive(true);
  base_locks.push_back(item);
  UpdateLock(board);
}

void BoardLock::UpdateLock(SolitaireBoard& board) {
  if (!base_locks.empty()) {
    ShowClouds();
    LayOutItems();
  } else if (!opening.IsRunning()) {
    opening = StartRoutine(LockRunning(board));
  }
}

void BoardLock::ShowClouds() {
  // The routine has to stop first, or it would go on fading clouds and finally switch the node
  // off.
  opening.Stop();
  node().SetActive(true);
  for (const Ref<SpriteRenderer>& cloud : lock_clouds) {
    KillTweens(cloud);
    if (cloud->color.a < 1) cloud->FadeTo(1, kCloudFadeTime);
  }
}

void BoardLock::LayOutItems() {
  std::ranges::sort(base_locks, {}, [](const Ref<BaseLock>& item) { return item->sorting_order; });
  // Two items left are placed at -0.1 and -1.
  float y = ColumnTop(base_locks.size()) - kLaterInset;
  for (size_t index = 0; index < lock_slipts.size(); ++index, y -= kItemStep) {
    // There is a bar for each item the lock began with. Those beyond the items left are hidden,
    // and show again after an undo.
    lock_slipts[index]->SetActive(index < base_locks.size());
    if (index >= base_locks.size()) continue;
    lock_slipts[index]->MoveYTo(y + kBarRise, kItemMoveTime);
    base_locks[index]->node().MoveYTo(y, kItemMoveTime);
  }
}

Routine BoardLock::LockRunning(Ref<SolitaireBoard> board) {
  // The hold is a local of the routine, so it lasts through the waits below.
  const DisableSystem::Hold hold = board->disable_system->HoldAll("a lock opening");
  for (const Ref<Node>& bar : lock_slipts) bar->SetActive(false);
  MyAudioHelper::PlaySound("remove_straw");
  for (const Ref<SpriteRenderer>& cloud : lock_clouds) {
    co_await Seconds(kCloudInterval);
    cloud->FadeTo(0, kCloudFadeTime);
  }
  // This is longer than one cloud's fade, so the last cloud is gone before the node is switched
  // off.
  co_await Seconds(kClearingTime);
  board->StartOpenAllTopPokersBuffer();
  node().SetActive(false);
}

}  // namespace Quindle
