/*
 * Builds random start settings for a solitaire board from a generator that the caller supplies.
 * Make first picks the board's width and number of groups, which the helpers for cards and locks
 * then read to place things. Each choice advances the shared generator, so the same seed and the
 * same order of calls give the same level.
 */
#pragma once

#include "platform/random.h"
#include "solitaire/configs/solitaire_start.h"

namespace Quindle {

// Makes levels that no designer would: any kind of card, with any attachments, anywhere, on boards
// that may move either way. They need not be winnable.
class RandomLevel {
 public:
  // Keeps a reference, so the generator must outlive this object.
  explicit RandomLevel(Platform::Random& random) : random(random) {}

  SolitaireStart Make() {
    width = OneIn(4) ? 24 : 14;
    // Two or three groups in one case of four. This and the width must be set before any card or
    // lock is made.
    groups = OneIn(4) ? random.Range(2, 4) : 1;
    SolitaireStart start;
    for (int count = random.Range(4, 26); count > 0; --count) {
      start.level_config.cards.push_back(MakeCard());
    }
    for (int count = random.Range(0, 3); count > 0; --count) {
      start.level_config.locks.push_back(MakeLock());
    }
    start.level_return_config.hand_count = random.Range(1, 25);
    start.level_return_config.streaks = {Pick({"wild", "normal", "coins"})};
    start.jackpot = OneIn(3) ? 100 : 0;
    start.dice_available = OneIn(8);
    return start;
  }

 private:
  bool OneIn(int cases) { return random.Range(0, cases) == 0; }
  const char* Pick(std::initializer_list<const char*> names) {
    return names.begin()[random.Range(0, static_cast<int>(names.size()))];
  }
  Vec2 Place(int group) {
    // With width 14, x runs from -7 to 7; with 24, to 17. Group 2 is lifted by 21.6, so its y runs
    // from 20.6 to 24.6.
    const float x = random.Range(0.f, width) - 7;
    return {x, random.Range(-1.f, 3.f) + 10.8f * group};
  }

  // Each further extra has a chance of two in five, so a card has at least one in 40% of cases and
  // two or more in 16%.
  CardConfig MakeCard() {
    CardConfig card{.board_group = random.Range(0, groups), .identifier = Pick({"a", "b"})};
    card.card_type = OneIn(3) ? Pick({"wild", "key", "lock", "step", "rocket", "groundhog"})
                              : Pick({"normal", "normal", "ladybug", "double", "suit"});
    card.position = Vec3(Place(card.board_group), 0);
    card.angle = OneIn(3) ? random.Range(-60.f, 60.f) : 0;
    card.front = OneIn(12);
    if (card.card_type == "step") card.number = random.Range(0, 4);
    while (random.Range(0, 5) < 2) card.extras.push_back(MakeExtra(card.card_type));
    return card;
  }

  ExtraConfig MakeExtra(const std::string& kind) {
    // Only these kinds may get an extra that changes the number.
    const bool has_rank = kind == "normal" || kind == "ladybug" || kind == "double";
    return {.identifier = Pick({"a", "b", "c"}),
            .type = has_rank && OneIn(6) ? Pick({"increasing", "decrement"})
                                         : Pick({"rope", "rope", "rope", "banana", "banana", "coin",
                                                 "spider", "lightning", "rock", "cobweb"}),
            .number = random.Range(0, 7),
            .total = random.Range(1, 6)};
  }

  LockConfig MakeLock() {
    LockConfig lock{.board_group = random.Range(0, groups)};
    lock.position = Place(lock.board_group);
    lock.back = {Place(lock.board_group), 4, 3};
    for (int count = random.Range(0, 4); count > 0; --count) {
      lock.locks.push_back({Pick({"number", "suit", "color", "color"}), 1});
    }
    return lock;
  }

  Platform::Random& random;
  float width = 0;
  int groups = 1;
};

}  // namespace Quindle
