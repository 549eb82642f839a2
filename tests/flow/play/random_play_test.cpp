// Random levels under random, hasty play. For a long run over further seeds:
//   game_tests --gtest_filter='*RandomPlay*' --gtest_shuffle --gtest_random_seed=1
//   --gtest_repeat=100

#include "data/my_statistics_helper.h"
#include "debug/players/ai_player.h"
#include "engine/draw/tint.h"
#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/scenes/play_scene.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/poker_select_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "support/random_level.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

using Pokers = std::vector<Ref<Poker>>;

// Waits are counted in game time, in seconds: 300 before a level is said to hang, 3 for everything
// to come to rest.
constexpr int kLevels = 12;
constexpr int kActions = 80;
constexpr double kLongestWait = 300;
constexpr double kRestTime = 3;

// The id tells apart two cards of the same type and number.
std::string NameOf(const Poker& poker) {
  const CardConfig& card = poker.card_config;
  return fmt::format("#{} {} {}", poker.InstanceId(), card.card_type, card.number);
}

// Coins stay paid, and so are left out.
std::string DescribeCard(const Poker& poker) {
  // A sorted set that keeps duplicates: the order of the extras does not matter, but losing one of
  // two equal ones does.
  std::multiset<std::string> extras;
  for (const Ref<PokerExtra>& extra : poker.poker_extras) {
    if (extra->type != kCoinExtra)
      extras.insert(fmt::format("{} {}", extra->type, extra->number_step));
  }
  return fmt::format("{} [{}]", NameOf(poker), fmt::join(extras, ", "));
}

// Plays levels made from a seed in the real play scene. ForEachLevel starts each one and hands it
// to one of the two ways of playing. At random, Act picks an action, Move describes the level
// before it and keeps that text if something changed, and Undo compares the restored level with
// the latest text. All waiting goes through Frame, so the check on the places of the cards runs in
// every frame that passes.
class RandomPlayTest : public SceneTest {
 protected:
  RandomPlayTest() {
    // Marks the tutorials as seen, so that they do not step in during play.
    for (const char* tip :
         {"hand_tutorial", "wild_tutorial", "undo_tutorial", "jackpot_tutorial"}) {
      MyStatisticsHelper::SetBool(tip, true);
    }
    for (const char* booster : {MyConstHelper::kBoosterUndo, MyConstHelper::kBoosterWild,
                                MyConstHelper::kBoosterMoreSteps}) {
      // A stock of 12 times 80, or 960, of each: one for every action of all the levels.
      MyBoosterHelper::RecordBooster(booster, kLevels * kActions, 0, true);
    }
  }

  void ForEachLevel(const Action& play) {
    // Without shuffling the seeds are 0 to 11. With a random seed of 1 they are 12 to 23, and
    // GoogleTest raises that seed with each repeat, so a long run goes through fresh levels.
    const int round = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    for (int seed = round * kLevels; seed < (round + 1) * kLevels; ++seed) {
      Start(seed);
      WaitUntil([&] { return board->game_state != GameState::kStart; });
      play();
      EXPECT_EQ(TakeErrors(), std::vector<std::string>());
      // Stops at the first bad level, with the seed and the moves needed to play it again.
      ASSERT_FALSE(HasFailure()) << "seed " << seed << ": " << moves;
    }
  }

  // Ends early when the level does. Otherwise it takes back every move that is left, so that the
  // level is compared all the way down to its start.
  void PlayAtRandom() {
    for (int action = 0; action < kActions && IsRunning(); ++action) {
      Act();
      if (random.Range(0, 8) == 0) CheckAtRest();
    }
    while (IsRunning() && !history.empty()) Undo();
    CheckAtRest();
    // An empty desk ends the level, but the result comes later. It has to arrive before the next
    // level replaces this one.
    if (board->desk_pokers.empty()) WaitUntil([&] { return has_result; });
  }

  // The wait fails the test if the player gets stuck and no result comes.
  void PlayAutomatically() {
    scene->node().Add<AIPlayerRunning>();
    WaitUntil([&] { return has_result; });
  }

 private:
  void Start(int seed) {
    random.Seed(seed);
    // The game draws from its own generator, so both need the seed for a level to play out the
    // same way again.
    host.random().Seed(seed);
    frame_time = seed % 3 == 0 ? kFrame : 0.1;  // a slow machine's frames reorder close events
    history.clear();
    bought.clear();
    moves.clear();
    has_result = false;
    SolitaireStart start = RandomLevel(random).Make();
    start.chapter_config = MySolitaireHelper::GetDefaultChapterConfig();
    start.undo_available = start.wild_available = start.step_more_available = true;
    scene = MySceneManager::GetDefault().Navigation<PlayScene>(PlayScene::kTemplate);
    scene->StartPlay(start.chapter_config, start, [this](const auto&) { has_result = true; });
    // Read after StartPlay, which sets up the board. The references still point to the level
    // before until then.
    board = PerWorld<LatestLevel>().board;
    // Counts every change of the undo stack, which is how Move tells whether a tap did anything.
    board->step_buffer_system.on_changed.Add([this] { ++stack_changes; });
  }

  // A failure counts as the end of play, so the loops do not go on with a broken level.
  bool IsRunning() const { return board->game_state == GameState::kRunning && !HasFailure(); }
  const Pokers& DrawPile() const { return board->left_hand_system->hand_pokers; }
  const Pokers& Foundation() const { return board->right_hand_system->hand_pokers; }

  // Advances the clock and the game by the same time, then checks that each card in play still
  // exists and lies in only one place, and there only once. An ASSERT leaves just this method; the
  // loops stop because they look at HasFailure.
  void Frame() {
    host.clock().Advance(frame_time);
    loop->Step(frame_time);
    std::set<Poker*> seen;
    for (const Pokers* place : {&std::as_const(board->desk_pokers), &DrawPile(), &Foundation()}) {
      for (const Ref<Poker>& poker : *place) {
        ASSERT_TRUE(poker) << "a card in play was destroyed";
        ASSERT_TRUE(seen.insert(poker.Get()).second) << NameOf(*poker) << " is in two places";
      }
    }
  }

  void WaitUntil(const std::function<bool()>& condition) {
    // The condition is looked at before the first frame, so no time passes if it already holds.
    for (double waited = 0; !condition() && !HasFailure(); waited += frame_time) {
      ASSERT_LT(waited, kLongestWait) << "the level hangs";
      Frame();
    }
  }

  // Waits for the first frame in which a player could do it. False when the level ends before.
  bool WaitFor(bool (DisableSystem::*available)() const) {
    // Runs one frame in any case, so that the effects of the last action are taken into account
    // before the gate is read.
    Frame();
    WaitUntil([&] {
      // Two things have to allow the action: the raycaster, which lets the scene receive input,
      // and the board's own gate for this kind of action.
      return !IsRunning() ||
             (scene->GetGraphicRaycaster() && (*board->disable_system.*available)());
    });
    return IsRunning();
  }

  void Act() {
    // Of the 20 equally likely values, 11 tap a card, 3 draw, 2 play a wild card and 4 undo. An
    // undo without history does nothing and still uses up the action.
    const int choice = random.Range(0, 20);
    if (choice < 11) return TapCard();
    if (choice < 14) return Draw();
    if (choice < 16) return CoverFoundation("wild_btn");
    if (!history.empty()) Undo();
  }

  // Mostly one that can be played.
  void TapCard() {
    if (!WaitFor(&DisableSystem::AvailableDesk) || board->desk_pokers.empty()) return;
    // A copy, because the next step removes cards from it and the board's own list must stay
    // whole.
    Pokers cards = board->top_desk_pokers;
    std::erase_if(cards, [&](const Ref<Poker>& poker) {
      return !poker->Eatable() || !board->right_hand_system->EatingPoker(*poker);
    });
    // One time in four, or when nothing fits, any card on the desk will do, even a covered one.
    // Such taps have to be harmless as well.
    if (cards.empty() || random.Range(0, 4) == 0) cards = board->desk_pokers;
    const Poker& poker = *cards[random.Range(0, static_cast<int>(cards.size()))];
    // The tap goes to a point and not to the card, so a card lying over it gets the tap, as it
    // would from a finger.
    const Vec2 point = board->node().LocalToWorld(poker.card_config.position);
    Move(NameOf(poker), [&] { board->OnSelect(board->poker_select_system->CollidersAt(point)); });
  }

  void Draw() {
    if (!DrawPile().empty()) return CoverFoundation("left_hand");
    // With an empty pile the hand gate is not used; it is enough that the scene takes input.
    WaitUntil([&] { return !IsRunning() || scene->GetGraphicRaycaster(); });
    // The pile is looked at again, since cards may have reached it during the wait.
    if (!IsRunning() || !DrawPile().empty()) return;
    moves += "buy; ";
    Click("booster_step_btn");
    // The pile was empty before the click, so whatever it holds now was bought. This does not pass
    // through Move, as buying is nothing that undo takes back.
    for (const Ref<Poker>& poker : DrawPile()) bought.insert(poker->InstanceId());
  }

  void CoverFoundation(const char* button) {
    // A wild card that still shows on the foundation is not covered with another card.
    if (!WaitFor(&DisableSystem::AvailableHand) || board->right_hand_system->ShowsWild()) return;
    Move(button, [&] { Click(button); });
  }

  // Invokes the event itself, past any check of the input. Callers have to wait for the raycaster
  // first.
  void Click(const std::string& button) {
    scene->node().Find<Button>("normal_canvas/" + button)->on_click.Invoke();
  }

  void Move(const std::string& name, const Action& move) {
    // Has to be taken before the move, as it is what undo will be measured against.
    std::string before = Describe();
    stack_changes = 0;
    move();
    // The stack may go on changing while the input is closed, so the count is read only once it is
    // open again.
    WaitUntil([&] { return scene->GetGraphicRaycaster(); });
    if (stack_changes <= 2) return;  // a tap without effect only pushes its marker and removes it
    history.push_back(std::move(before));
    moves += name + "; ";
  }

  void Undo() {
    if (!WaitFor(&DisableSystem::AvailableUndo)) return;
    moves += "undo; ";
    Click("booster_undo_btn");
    // Compared straight after the click, without a frame in between: the state has to be back at
    // once, even if the cards are still on their way.
    EXPECT_EQ(Describe(), history.back()) << "undo did not restore the level";
    history.pop_back();
    // The game's undo stack and the history here have to run out together.
    EXPECT_EQ(board->step_buffer_system.HasBuffer(), !history.empty());
  }

  // All that undo has to restore, which is neither a jackpot nor bought cards in the draw pile.
  std::string Describe() const {
    // Sorted, because undo may put a card back at another position in the desk's list. The draw
    // pile and the foundation are written in their order, which undo has to restore.
    std::set<std::string> desk;
    for (const Ref<Poker>& poker : board->desk_pokers) {
      if (poker->card_config.card_type == kJackpotCard) continue;
      desk.insert(DescribeCard(*poker) + (poker->card_config.front ? " up" : " down"));
    }
    std::string text = fmt::format("{}\ndraw pile\n", fmt::join(desk, "\n"));
    for (const Ref<Poker>& poker : DrawPile()) {
      if (!bought.contains(poker->InstanceId())) text += DescribeCard(*poker) + "\n";
    }
    text += "foundation\n";
    for (const Ref<Poker>& poker : Foundation()) text += DescribeCard(*poker) + "\n";
    // A lock is told only by the number of parts it still has.
    for (const Ref<BoardLock>& lock : board->desk_locks) {
      text += fmt::format("lock of {}\n", lock->base_locks.size());
    }
    return text + fmt::format("coins {}, streak {} + {}", board->play_coins_system.total_coins,
                              board->streak_system->streak_grade,
                              board->streak_system->streak_suits.size());
  }

  // Once everything has stopped moving, the screen has to show the state.
  void CheckAtRest() {
    // Waits for both gates in turn and then lets three seconds run, so late animations are over
    // before anything is measured. The level may end meanwhile, and then there is nothing to
    // check.
    for (const auto gate : {&DisableSystem::AvailableHand, &DisableSystem::AvailableUndo})
      WaitFor(gate);
    for (double time = 0; time < kRestTime; time += frame_time) Frame();
    if (!WaitFor(&DisableSystem::AvailableDesk)) return;
    EXPECT_FALSE(board->desk_pokers.empty()) << "the level should have ended";
    // Goes through every card below the scene and not through the board's lists, so that a card
    // that has left play but still shows is found too. Older cards of the foundation, below the
    // last one, match no branch and are not checked.
    for (const Ref<Poker>& poker : scene->node().AllInChildren<Poker>(Search::kAll)) {
      SCOPED_TRACE(NameOf(*poker));
      if (board->IsOnDesk(*poker)) {
        CheckOnDesk(*poker);
      } else if (std::ranges::count(DrawPile(), poker) > 0) {
        CheckShown(*poker, board->left_hand_system->node());
      } else if (poker == board->right_hand_system->LastPoker()) {
        CheckShown(*poker, board->right_hand_system->node());
        EXPECT_LT(glm::length(poker->node().LocalPosition()), 0.01f);
        EXPECT_FALSE(poker->front->FacesAway());
      } else if (std::ranges::count(Foundation(), poker) == 0) {
        EXPECT_FALSE(poker->node().IsActive()) << "it has left play";
      }
    }
  }

  static void CheckShown(const Poker& poker, const Node& parent, float alpha = 1) {
    EXPECT_TRUE(poker.node().IsActive());
    EXPECT_TRUE(poker.node().Parent() == &parent);
    const Ref<Tint> tint = poker.front->Get<Tint>();
    // A card front without a tint counts as opaque.
    EXPECT_NEAR(tint ? tint->color.a : 1, alpha, 0.01f);
    EXPECT_GT(poker.transform_rotation->WorldScale().x, 0.5f);
  }

  void CheckOnDesk(Poker& poker) const {
    const CardConfig& card = poker.card_config;
    // The expected opacity comes from the board, since a card on the desk may be drawn in another
    // colour than the plain one.
    CheckShown(poker, board->node(), board->PokerFrontColor(poker));
    EXPECT_LT(glm::distance(poker.node().LocalPosition(), card.position), 0.01f);
    EXPECT_LT(glm::distance(poker.node().LocalRotation(), Vec3(0, 0, card.angle)), 0.1f);
    EXPECT_EQ(poker.sorting_order, card.sorting_order);
    for (const Ref<PokerExtra>& extra : poker.poker_extras) {
      EXPECT_TRUE(extra->node().IsActive() && extra->node().IsInside(poker.node())) << extra->type;
    }
    const bool is_free = board->IsTopPoker(poker) && !board->IsPokerLocking(poker);
    // The count has to be 1 for a free card and 0 for others, so a card listed twice fails as
    // well.
    EXPECT_EQ(std::ranges::count(board->top_desk_pokers, Ref(poker)), is_free);
    if (!is_free) return;
    EXPECT_TRUE(card.front && !poker.front->FacesAway());
    // The view reaches 9.6 to each side of the centre and 5.4 up and down, so the absolute values
    // cover all four edges.
    const Vec2 place = glm::abs(Vec2(poker.node().WorldPosition()));
    EXPECT_TRUE(place.x < 9.6f && place.y < 5.4f) << "it can be played but is out of sight";
  }

  // Makes the choices of the player and of the level. Start gives it a new seed each time.
  Platform::Random random{0};
  double frame_time = kFrame;
  Ref<PlayScene> scene;
  Ref<SolitaireBoard> board;
  std::vector<std::string> history;  // the level before each move that can still be undone
  // Ids of cards bought in this level, which Describe leaves out of the draw pile.
  std::set<std::int64_t> bought;
  int stack_changes = 0;  // of the undo stack, during the present move
  bool has_result = false;
  std::string moves;  // for the report of a failure
};

TEST_F(RandomPlayTest, NoCardIsLostOrDoubledAndInputAlwaysReturns) {
  // An input that stays closed shows up as a wait that runs past its limit.
  ForEachLevel([this] { PlayAtRandom(); });
}

TEST_F(RandomPlayTest, TheAutomaticPlayerAlwaysComesToAnEnd) {
  ForEachLevel([this] { PlayAutomatically(); });
}

}  // namespace
}  // namespace Quindle
