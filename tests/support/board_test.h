/*
 * Sets up a solitaire board on a bare screen and plays it as a player would, for tests that derive
 * from it. A test edits the start settings, then deals, which builds the scene and board and steps
 * frames until the opening is over. Moves wait for the board to accept them; playing and drawing
 * tap the screen and wait for input to return, while undo calls the step buffer directly. The
 * scene, board and card list are empty until a deal has begun.
 */
#pragma once

#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "support/scene_test.h"

namespace Quindle {

// A real board on a screen that has nothing else, so that no button or tip gets in the way. Change
// `start`, call `Deal`, and play by taps.
class BoardTest : public SceneTest {
 protected:
  BoardTest() {
    UseFiles({{"assets/builds/bare_screen.prefab", R"({"children": [
      {"name": "normal_canvas", "template": "kit_canvas", "components": {"UICanvas": {}}, "children": [
        {"name": "left_hand", "position": [-110, -400], "size": [150, 210],
         "components": {"Graphic": {}, "Button": {"sound": ""}}},
        {"name": "right_hand", "position": [120, -400]}]}]})"}});
    start.chapter_config.play_coins = {10, 20, 30};
    start.level_return_config.streaks = {LevelReturnConfig::kWild};
  }

  static CardConfig Card(int number, float x, float y = 1, std::string kind = kNormalCard) {
    return {.card_type = std::move(kind), .position = {x, y, 0}, .number = number};
  }
  // Ordinary cards side by side.
  static std::vector<CardConfig> Row(const std::vector<int>& numbers) {
    std::vector<CardConfig> cards;
    // The size is read before the push, so the cards stand at x -8, -6.4, -4.8 and so on.
    for (const int number : numbers) cards.push_back(Card(number, 1.6f * cards.size() - 8));
    return cards;
  }

  // The first of `hands` is turned up by the deal.
  void BeginDeal(std::vector<CardConfig> cards, const std::vector<int>& hands) {
    start.level_config.cards = std::move(cards);
    start.level_config.hands.clear();
    for (const int number : hands) start.level_config.hands.push_back(std::to_string(number));
    start.level_return_config.hand_count = static_cast<int>(hands.size());
    scene = MySceneManager::GetDefault().Navigation("bare_screen");
    board = Node::Create("solitaire_board", scene->node())->Add<SolitaireBoard>();
    board->StartPlay(*scene, start);
    board->solitaire_result_event.Add([this](const auto& result) { results.push_back(result); });
    // Taken before any further frame runs, while every card is still on the desk.
    pokers = board->desk_pokers;
  }
  void Deal(std::vector<CardConfig> cards, const std::vector<int>& hands) {
    BeginDeal(std::move(cards), hands);
    RunUntil([&] { return board->game_state != GameState::kStart; });
  }

  // Tests the condition before stepping, so one that already holds costs no frame. The limit is
  // 1800 frames, or 30 seconds of game time. A failed assertion leaves only this function, and the
  // caller carries on.
  void RunUntil(const std::function<bool()>& condition) {
    constexpr int kPatience = 30 * 60;
    for (int frame = 0; !condition(); ++frame) {
      ASSERT_LT(frame, kPatience) << "the board never got there";
      Step();
    }
  }
  bool TakesInput() const { return scene->GetGraphicRaycaster(); }

  // Each move is made in the first frame that allows it, and is over when input is back.
  void Play(int index) {
    RunUntil([&] { return TakesInput() && board->disable_system->AvailableDesk(); });
    // Taps the place given in the card's config, not where its node is now, so a card lying over
    // that spot may take the tap instead.
    Tap(Vec2(board->node().LocalToWorld(pokers[index]->card_config.position)) * kPixelsPerUnit);
    RunUntil([&] { return TakesInput(); });
  }
  void Play(std::initializer_list<int> indices) {
    for (const int index : indices) Play(index);
  }
  void Draw() {
    RunUntil([&] { return TakesInput() && board->disable_system->AvailableHand(); });
    Tap(*scene->node().Find("normal_canvas/left_hand"));
    RunUntil([&] { return TakesInput(); });
  }
  void Undo() {
    RunUntil([&] { return TakesInput() && board->disable_system->AvailableUndo(); });
    // Does not wait afterwards, so the caller sees the board just as the undo leaves it, with
    // animations still to run.
    board->step_buffer_system.Undo(*board);
  }

  static std::vector<int> Numbers(const std::vector<Ref<Poker>>& cards) {
    std::vector<int> numbers;
    for (const Ref<Poker>& poker : cards) numbers.push_back(poker->card_config.number);
    return numbers;
  }
  std::vector<int> DrawPile() const { return Numbers(board->left_hand_system->hand_pokers); }
  std::vector<int> Foundation() const { return Numbers(board->right_hand_system->hand_pokers); }
  static bool ShowsFace(const Ref<Poker>& poker) { return !poker->front->FacesAway(); }

  SolitaireStart start;
  Ref<BaseScene> scene;
  Ref<SolitaireBoard> board;
  // A copy made at the deal: a card keeps its index, and is kept alive, after it leaves the desk.
  std::vector<Ref<Poker>> pokers;  // in the order of the level
  std::vector<SolitaireResult> results;
};

}  // namespace Quindle
