/*
 * Plays a chapter to its end by looking again and again at the screen on top and doing one thing
 * about it: play the level, leave the screen, or harvest, bet and start a level from the hub. Time
 * moves only through the driver, which steps, taps and runs. The tally gathers the outcome along
 * the way for Summary, which the failures quote too.
 */
#include "tools/drive/campaign_player.h"

#include "debug/players/ai_player.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/harvest/my_booster_harvst_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

// Bounds both the real time FinishChapter allows without progress and the run of a single level.
constexpr double kLongestLevelSeconds = 1200;
constexpr int kMostLevelsInChapter = 100;
// With more cards than this on the board, a level is not worth a booster.
constexpr size_t kNearlyWon = 6;

// Where the casual player's choice would cost something, or pass up a prize.
constexpr std::pair<std::string_view, std::string_view> kWaysOut[] = {
    {"wheel_scene", "btn_spin"},
    {"harvest_scene", "btn_green_normal"},
    {"dice_scene", "close_btn"},
    {"slot_scene", "btn_close"}};

long long Coins() { return MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterCoins); }

bool ShowsTutorial() { return bool(TopScreen().InChildren<TutorialOverlay>()); }

bool HasRunOut(const SolitaireBoard& board) {
  const auto fits = [&](const Ref<Poker>& poker) {
    return poker->Eatable() && board.right_hand_system->EatingPoker(*poker);
  };
  // A card that fits could still be played, so an empty draw pile alone is not the end.
  return board.left_hand_system->IsEmpty() && std::ranges::none_of(board.top_desk_pokers, fits);
}

}  // namespace

CampaignPlayer::CampaignPlayer(Driver& driver, Habits habits)
    : driver(driver), habits(habits), chapter(MySolitaireHelper::GetDefaultChapterConfig()) {
  // The lowest sum is only ever lowered later, so it has to start from what the player has now.
  tally.fewest_coins = Coins();
}

void CampaignPlayer::FinishChapter() {
  double last_progress = Time::RealNow();
  while (true) {
    // Only a level played or a harvest waited for counts as progress. Taps that lead nowhere do
    // not renew the time, so a screen that cannot be left ends in a failure.
    if (Time::RealNow() > last_progress + kLongestLevelSeconds ||
        tally.played > kMostLevelsInChapter) {
      throw Failure(fmt::format("it is stuck on {} ({})", TopScreen().Name(), Summary()));
    }
    if (const Ref<SolitaireBoard> board = TopScreen().InChildren<SolitaireBoard>();
        board && board->game_state != GameState::kOver) {
      PlayLevel(*board);
      last_progress = Time::RealNow();
    } else if (!IsOnQuietHub()) {
      // This also takes the board of a level that is over, and a hub with something still going
      // on.
      LeaveScreen();
    } else if (IsFinished()) {
      // Asked only on the quiet hub, since IsFinished needs a chapter scene to read.
      return;
    } else if (AffordableBet() == 0 && MyBoosterHarvstHelper::HarvestTimeSpan() > TimeSpan()) {
      WaitForHarvest();
      last_progress = Time::RealNow();
    } else {
      UseHub();
    }
  }
}

std::string CampaignPlayer::Summary() const {
  return fmt::format(
      "{}: played {}, won {}, stars {}, boosters {}, coins won {}, fewest coins {}, coins now {}, "
      "harvests {}, waited for {}",
      chapter.identifier, tally.played, tally.won, tally.stars, tally.boosters, tally.coins_won,
      tally.fewest_coins, Coins(), tally.harvests, tally.harvests_waited);
}

bool CampaignPlayer::IsOnQuietHub() {
  const auto quiet = [&] {
    return TopScreen().Get<ChapterScene>() && driver.BusyReason().empty() && !ShowsTutorial() &&
           !MyStackHelper::HasStack();
  };
  // The popup queue pauses between its steps.
  constexpr int kQuietFrames = 10;
  // Each frame must be quiet, and the last look comes after the tenth step, so a popup that opens
  // in the pause is noticed.
  for (int frame = 0; frame < kQuietFrames && quiet(); ++frame) driver.Step();
  return quiet();
}

bool CampaignPlayer::IsFinished() const {
  return ChapterScene::Find()->Chapter().identifier != chapter.identifier ||
         MySolitaireHelper::ComingSoon();
}

void CampaignPlayer::UseHub() {
  // One tap a call, and the main loop comes back for the next. The harvest goes first because its
  // coins may raise the affordable bet, and the bet is settled before play is tapped.
  if (MyBoosterHarvstHelper::HarvestTimeSpan() <= TimeSpan()) {
    ++tally.harvests;
    driver.Tap(CenterOf(FindNode("**/harvest_btn")));
  } else if (LevelEntry::Bet() != AffordableBet() && TryFindNode(HubPaths::kBetButton)) {
    driver.Tap(CenterOf(FindNode(HubPaths::kBetButton)));
  } else {
    driver.Tap(CenterOf(FindNode(HubPaths::kPlayButton)));
  }
}

int CampaignPlayer::AffordableBet() const {
  // Free plays count as entries beside those the coins buy: 1 free play and 2500 coins at 1000 an
  // entry make 3, so a habit of 5 bets 3. The minimum is taken before the narrowing to int, so a
  // large sum cannot overflow.
  const long long entries = MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterFreePlay) +
                            Coins() / chapter.level_tickets;
  return static_cast<int>(std::min<long long>(habits.bet, entries));
}

void CampaignPlayer::WaitForHarvest() {
  // PlayLevel clears the flag, so a second wait with no level between them fails instead of going
  // round for ever.
  if (std::exchange(has_just_waited, true)) {
    throw Failure(fmt::format("a harvest does not pay for a level ({})", Summary()));
  }
  ++tally.harvests_waited;
  driver.Execute(fmt::format("away {}", MyBoosterHarvstHelper::kGrowingTime.TotalMinutes()));
}

void CampaignPlayer::PlayLevel(SolitaireBoard& board) {
  has_just_waited = false;
  rescues_in_level = 0;
  // A result left from the level before would end this one at once.
  PerWorld<LatestLevel>().result.reset();
  AIPlayerBase& automatic = *board.play_scene->node().Add<AIPlayerBase>();
  const bool lesson = !board.solitaire_start.tutorial_content.empty();
  const std::string unfinished =
      fmt::format("level {} has not ended", board.solitaire_start.play_level);
  driver.RunWhile(
      [&]() -> std::string {
        // Asked first, so that `board` is not used once the level has its result.
        if (PerWorld<LatestLevel>().result) return "";
        // A lesson is played by the casual player's taps throughout, and so is whatever covers the
        // board. The automatic player moves only on a plain level in plain sight.
        if (lesson || ShowsTutorial() || !TopScreen().InChildren<SolitaireBoard>()) {
          LeaveScreen();
        } else if (!Rescue(board)) {
          automatic.UpdateFindPokerLogic();
        }
        // Taken every round, since coins spent during the level may be won back by its end.
        tally.fewest_coins = std::min(tally.fewest_coins, Coins());
        return unfinished;
      },
      kLongestLevelSeconds);
  CountResult();
}

// True while it is seeing to a booster.
bool CampaignPlayer::Rescue(const SolitaireBoard& board) {
  // At most two rescues a level: more steps first, then a wild card.
  if (!habits.boosters || board.game_state != GameState::kRunning || rescues_in_level > 1 ||
      board.desk_pokers.size() > kNearlyWon || !HasRunOut(board)) {
    return false;
  }
  const bool wild = rescues_in_level == 1;
  const int price =
      (wild ? chapter.level_wild : chapter.level_hand) * board.solitaire_start.play_bet;
  const char* booster = wild ? MyConstHelper::kBoosterWild : MyConstHelper::kBoosterMoreSteps;
  // One in stock is enough, otherwise the coins must cover the price, which grows with the bet:
  // 500 at a bet of 2 asks for 1000.
  if (!MyBoosterHelper::HasBooster(booster, 1) && Coins() < price) return false;

  const auto button = ReachableButton(wild ? "wild_btn" : "booster_step_btn");
  // Still true, which keeps the automatic player from moving meanwhile, and the rescue is not
  // counted until the button is tapped.
  if (!button || !driver.BusyReason().empty()) return true;
  ++rescues_in_level;
  driver.Tap(*button);
  constexpr double kDeliverySeconds = 2;
  // Gives the booster time to arrive, as the next round could otherwise find the pile still empty
  // and spend the second rescue.
  driver.RunFor(kDeliverySeconds);
  return true;
}

void CampaignPlayer::LeaveScreen() {
  if (!driver.BusyReason().empty()) return driver.Step();
  // Before the hub's test, because a tutorial can lie over the hub and needs its tap.
  if (ShowsTutorial()) return TapOrWait(casual.NextTap());
  // The hub's buttons are left to UseHub, so here it only waits for the hub to fall quiet.
  if (TopScreen().Get<ChapterScene>()) return driver.Step();
  for (const auto& [screen, button] : kWaysOut) {
    if (TopScreen().Name() == screen) return TapOrWait(ReachableButton(button));
  }
  TapOrWait(casual.NextTap());
}

void CampaignPlayer::TapOrWait(std::optional<Vec2> point) {
  // Without a point a frame passes instead, so the loops that call this keep the game moving.
  point ? driver.Tap(*point) : driver.Step();
}

void CampaignPlayer::CountResult() {
  // PlayLevel empties the result before each level and calls this once after it, so no level is
  // counted twice.
  const SolitaireResult& result = *PerWorld<LatestLevel>().result;
  ++tally.played;
  tally.won += result.level_completed;
  tally.stars += result.level_star;
  tally.boosters += static_cast<int>(result.play_boosters.size());
  tally.coins_won += result.booster_coins;
}

}  // namespace Drive
