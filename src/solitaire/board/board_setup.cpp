/*
 * Builds a level's board from a SolitaireStart and keeps the piles at their places in the window.
 * StartPlay is the way in and its order matters: systems first, then coin extras in the card
 * configs, then the locks, cards, ropes and moving boards, then the piles and the tutorial, and
 * last the shuffle routine. The later steps read the scene and start data that StartPlay stores in
 * members at its top. From then on OnUpdate moves the piles until the level is over.
 */
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/board/board_stage.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/poker_collider.h"
#include "solitaire/systems/poker_select_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

// The coins on a level's cards add up to about its entry price.
constexpr int kMostCoinCards = 5;
constexpr float kLeastCoinShare = 0.9f;
constexpr float kMostCoinShare = 1.05f;

}  // namespace

void SolitaireBoard::StartPlay(BaseScene& scene, SolitaireStart start) {
  PerWorld<LatestLevel>().board = this;
  // Set before anything is created, since UINode and CreatePiles reach the scene through it; while
  // it is null, OnUpdate leaves the piles alone, which do not exist yet.
  play_scene = scene;
  solitaire_start = std::move(start);
  level_tickets = solitaire_start.chapter_config.level_tickets;
  MyPokerHelper::LevelStart(solitaire_start.level_config);

  node().Add<BoardStage>();
  CreateSystems();
  // Must come before CreateDeskPokers, which hands each card config with its extras to
  // CreatePoker.
  if (!solitaire_start.dice_available) AddCoinExtras();
  CreateLocks();
  CreateDeskPokers();
  CreateRopes();
  CreateMovingBoards();
  CreatePiles();
  tutorial_system = node().Add<TutorialSystem>();
  tutorial_system->StartTutorialSystem(*this, scene, solitaire_start.tutorial_content);
  StartRoutine(StartShuffleLogic());
}

Node& SolitaireBoard::UINode() const { return play_scene->GetUICanvas()->node(); }

void SolitaireBoard::CreateSystems() {
  disable_system = node().Add<DisableSystem>();
  rest = node().Add<BoardRest>();
  debug_label_system.Start(solitaire_start.play_level,
                           play_scene->node().TryFind<Text>("normal_canvas/debug_label"));

  // Behind every button, so that it hears only the presses that they leave.
  poker_select_system = Instantiate("poker_select_system", UINode())->Get<PokerSelectSystem>();
  poker_select_system->node().SetAsFirstSibling();
  poker_select_system->solitaire_board = this;
  poker_select_system->OnSelect.Add(this, [this](const auto& colliders) { OnSelect(colliders); });

  streak_system = Instantiate("streak_system", UINode())->Get<StreakSystem>();
  streak_system->StartStreak(*this);
  // The prefab is chosen by the bet: a bet of 2 loads reward_system_2, so a new bet needs a prefab
  // of that name.
  const std::string panel = fmt::format("reward_system_{}", solitaire_start.play_bet);
  reward_system = Instantiate(panel, UINode())->Get<RewardSystem>();
  reward_system->StartRewardSystem(*this);
}

void SolitaireBoard::AddCoinExtras() {
  const float share = GetHost().random().Range(kLeastCoinShare, kMostCoinShare);
  const int coins = static_cast<int>(std::ceil(share * level_tickets));
  // Pointers into the board's own config, so the extras reach the cards made from it; the list of
  // cards must not grow while they are in use.
  std::vector<CardConfig*> carriers;
  for (CardConfig& card : solitaire_start.level_config.cards) {
    if (card.normal_poker()) carriers.push_back(&card);
  }
  for (CardConfig* card : NormalExtensions::Random(carriers, kMostCoinCards)) {
    card->extras.push_back(
        {.type = kCoinExtra, .number = coins / static_cast<int>(carriers.size())});
  }
}

void SolitaireBoard::CreateDeskPokers() {
  for (const CardConfig& card : solitaire_start.level_config.cards) {
    const Ref<Poker> poker = MyPokerHelper::CreatePoker(*this, card);
    // Taken before the card is added, so the first card gets 0.
    poker->level_index = static_cast<int>(desk_pokers.size());
    poker->node().SetActive(false);
    poker->node().SetParent(node());
    poker->node().SetLocalPosition(card.position);
    poker->node().SetLocalRotation(card.angle);
    AddDeskPoker(*poker);
  }
}

void SolitaireBoard::AddDeskPoker(Poker& poker) {
  // LinkOverlaps measures with half_extents, so the card is given its collider's size first.
  poker.StartCollider(MyPokerHelper::CreatePokerCollider(node(), poker)->half_extents);
  LinkOverlaps(poker);
  AppendPoker(poker);
}

void SolitaireBoard::CreatePiles() {
  left_hand_place = play_scene->node().Find("normal_canvas/left_hand");
  right_hand_place = play_scene->node().Find("normal_canvas/right_hand");
  left_hand_place->Get<Button>()->on_click.Add(this, [this] { OnDrawClicked(); });

  left_hand_system = Instantiate("left_hand_system", node().Parent())->Get<LeftHandSystem>();
  right_hand_system = Instantiate("right_hand_system", node().Parent())->Get<RightHandSystem>();
  // Puts the new piles in place at once, so that StartHand does not begin with them where the
  // prefabs were made.
  PlacePiles();
  left_hand_system->StartHand(*this, solitaire_start.level_config,
                              solitaire_start.level_return_config.hand_count);
}

// The piles' places are anchored to the window, whose shape may change at any time.
void SolitaireBoard::OnUpdate() {
  if (play_scene && game_state != GameState::kOver) PlacePiles();
}

void SolitaireBoard::PlacePiles() {
  const auto follow = [](Node& pile, const Node& place) {
    // Written only on a change, so a window that keeps its shape costs no more than the
    // comparison.
    if (pile.WorldPosition() != place.WorldPosition()) pile.SetWorldPosition(place.WorldPosition());
  };
  follow(left_hand_system->node(), *left_hand_place);
  follow(right_hand_system->node(), *right_hand_place);
}

}  // namespace Quindle
