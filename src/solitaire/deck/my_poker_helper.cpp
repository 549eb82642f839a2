/*
 * Turns the configs of a level into scene objects and decides which card may be played on which.
 * Each Create method looks its type up in the card tables, instantiates the template found there
 * and then hands the new component its data. LevelStart has to come first, because CreatePoker
 * draws missing numbers from the deck that it sets up.
 */
#include "solitaire/deck/my_poker_helper.h"

#include "engine/assets/template.h"
#include "platform/random.h"
#include "solitaire/card_number.h"
#include "solitaire/deck/card_deck.h"
#include "solitaire/deck/card_tables.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/pokers/wild_poker.h"
#include "solitaire/systems/poker_collider.h"

namespace Quindle {
namespace {

// An object without the wanted component is destroyed before the throw, so that a bad template
// leaves nothing behind in the scene.
template <class T>
Ref<T> Create(const std::string& template_name, const Ref<Node>& parent = nullptr) {
  const Ref<Node> object = Instantiate(template_name, parent);
  if (Ref<T> component = object->Get<T>()) return component;
  object->Destroy();
  throw std::runtime_error(fmt::format("the template {} lacks its component", template_name));
}

const PokerConfig& KindOf(const CardConfig& card) {
  if (const PokerConfig* kind = PerWorld<CardTables>().FindCard(card.card_type)) return *kind;
  throw std::runtime_error(fmt::format("there is no card of the kind \"{}\"", card.card_type));
}

// A numbered card keeps the number it has, else follows its number string, else takes the next of
// the deck; a string such as "0" still leaves 0 and so ends at the deck. For a suit kind, `number`
// holds a suit from 1 to kSuits, drawn without touching the deck.
void DealNumber(const PokerConfig& kind, CardConfig& card) {
  if (kind.number_available()) {
    CardDeck& deck = PerWorld<CardDeck>();
    deck.RandomPoker(card);
    if (card.number <= 0) card.number = deck.RandomPoker();
  } else if (kind.random_available() && card.number <= 0) {
    card.number = GetHost().random().Range(1, CardNumber::kSuits + 1);
  }
}

// The last attachment that brings its own face and back wins.
ModifyPoker SidesOf(const PokerConfig& kind, const CardConfig& card) {
  const auto& overrides = PerWorld<CardTables>().modify_poker_fronts;
  ModifyPoker sides{kind.front, kind.background};
  for (const ExtraConfig& extra : card.extras) {
    if (const auto row = overrides.find(extra.type); row != overrides.end()) sides = row->second;
  }
  return sides;
}

// Compares the exact type, so a class derived from WildPoker would not count as wild.
bool IsWild(const Poker& poker) { return typeid(poker) == typeid(WildPoker); }

bool Takes(const Poker& taker, const Poker& other) {
  return taker.EatingNumbers().Meets(other.PokerNumber()) ||
         taker.EatingSuits().Meets(other.PokerSuit());
}

}  // namespace

void MyPokerHelper::LevelStart(LevelConfig& level_config) {
  PerWorld<CardDeck>().LevelStart(level_config);
}

// The kind is looked up first, so an unknown one throws before anything is built or a number is
// drawn. The config is a copy: the dealt number ends up in the card, not in the caller's config.
// It is moved away last, after the sides and the number have been settled.
Ref<Poker> MyPokerHelper::CreatePoker(SolitaireBoard& board, CardConfig card_config) {
  const PokerConfig& kind = KindOf(card_config);
  const ModifyPoker sides = SidesOf(kind, card_config);
  DealNumber(kind, card_config);
  const Ref<Poker> poker = Create<Poker>(kind.prefab);
  const Ref<Node> background = Instantiate(sides.background, poker->node());
  const Ref<Node> front = Instantiate(sides.front, poker->node());
  poker->PokerStart(board, background, front, std::move(card_config));
  return poker;
}

Ref<PokerCollider> MyPokerHelper::CreatePokerCollider(Node& board_transform, Poker& poker) {
  const CardConfig& card = poker.card_config;
  const auto collider = Create<PokerCollider>(KindOf(card).collider, board_transform.Parent());
  collider->node().SetLocalPosition(card.position);
  collider->node().SetLocalRotation(card.angle);
  collider->StartCollider(poker);
  return collider;
}

// The extra gets its card and its counters before it is attached. Any parent name other than
// "background" or "front" puts it on the card's own node.
Ref<PokerExtra> MyPokerHelper::CreatePokerExtra(Poker& poker, const ExtraConfig& extra_config) {
  const auto& table = PerWorld<CardTables>().poker_extra_configs;
  const auto row = table.find(extra_config.type);
  if (row == table.end() || row->second.prefab.empty()) return nullptr;

  const auto& [prefab, parent] = row->second;
  const Ref<PokerExtra> extra = Create<PokerExtra>(prefab);
  extra->type = extra_config.type;
  extra->StartExtra(poker);
  extra->StartIndex(extra_config.identifier, extra_config.number, extra_config.total);
  extra->node().SetParent(parent == "background" ? poker.background
                          : parent == "front"    ? poker.front
                                                 : Ref(poker.node()));
  return extra;
}

Ref<BaseLock> MyPokerHelper::CreateBaseLock(BoardLock& board_lock,
                                            const LockItemConfig& item_config) {
  const auto& table = PerWorld<CardTables>().lock_configs;
  const auto row = table.find(item_config.type);
  if (row == table.end()) return nullptr;
  const Ref<BaseLock> item = Create<BaseLock>(row->second, board_lock.node());
  item->type = item_config.type;
  item->StartBoard(board_lock);
  item->StartLock(item_config.number);
  return item;
}

// A wild card leaves the answer to the other card's Wilding; with two wild cards, the candidate is
// the one asked. Otherwise a match in either direction is enough, by number or by suit, so a card
// with special matches can be played onto another as well as be played upon.
bool MyPokerHelper::EatingPoker(const Poker& top, const Poker& candidate) {
  if (IsWild(top)) return candidate.Wilding();
  if (IsWild(candidate)) return top.Wilding();
  return Takes(top, candidate) || Takes(candidate, top);
}

}  // namespace Quindle
