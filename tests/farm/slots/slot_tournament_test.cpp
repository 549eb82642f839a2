/*
 * Plays the slot tournament end to end: the client code and the screen talk through a routed HTTP
 * host to a server object inside the test, and the tests compare scores, coins, tokens and
 * leaderboard rows. The route handler records requests, and can fail them or alter replies through
 * online and distort. A test usually refreshes and joins first, since joining needs the downloaded
 * match, then spins or uploads and lets time run so that replies and animations can finish. Client
 * and server share one clock, so advancing it moves both.
 */
#include <set>

#include "backend/server.h"
#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/slots/leaderboard/leaderboard_view.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/reels/slot_game.h"
#include "farm/slots/reels/uisg_reel.h"
#include "farm/slots/slot_scene.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/http_client.h"
#include "platform/http_message.h"
#include "proto/dice.pb.h"
#include "services/notifications/notification_helper.h"
#include "services/stand_ins/stand_in_notifications.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

constexpr const char* kTokens = "booster_slots";
constexpr const char* kCoins = "booster_coins";
constexpr double kLongestSpin = 9;

// The real client and screen against the stand-in server, in the middle of a match.
class SlotTournamentTest : public ContentTest {
 protected:
  SlotTournamentTest() {
    host.clock().SetNow(DateTime(2024, 5, 16, 12));
    host.http().Route("quindle.invalid", [this](const Platform::HttpRequest& request) {
      // Counted before the online check, so uploads that fail are included. Path 101 is the score
      // upload and 102 the match query.
      uploads += request.Path() == "/slots/101";
      if (request.Path().starts_with("/slots/")) sent.push_back(request);
      // Returning before Handle means that the server never sees the request, as opposed to a
      // reply that is lost on the way back.
      if (!online) return Platform::HttpResponse::Failure("no network");
      Platform::HttpResponse response = server.Handle(request);
      // The reply is altered after the server has handled the request, so the server's own state
      // stays intact.
      if (distort && request.Path() == "/slots/102") response.body = Distorted(response.body);
      return response;
    });
    // With a single row each draw has the same result: 300 points and 70 coins for each unit of
    // the bet.
    UseFiles({{"slots_config.csv", "header\n4,4,4,1,300,70\n"}});
  }

  std::string Distorted(const std::string& body) const {
    ProtoData::Dice::GetMatchResponse reply;
    EXPECT_TRUE(reply.ParseFromString(body));
    distort(reply);
    return reply.SerializeAsString();
  }

  void Refresh() {
    MySlotsHelper::DownloadPlayers();
    RunFor(0.5);
  }
  void Join() {
    Refresh();
    MySlotsHelper::JoinTournament(MySlotsHelper::CurrentServerMatchInfo());
  }
  void OpenScreen() {
    Join();
    MyBoosterHelper::SetBooser(kTokens, 1000);
    MyBoosterHelper::SetBooser(kCoins, 0);
    scene = MySceneManager::GetDefault().Navigation<SlotScene>("slot_scene");
    scene->spin_completed.Add([this] { ++completed; });
    Step(5);
  }
  void Press(const std::string& button) {
    // Calls the handlers directly, with no pointer event, so nothing that lies over the button can
    // stop it.
    scene->node().Find<Button>("normal_canvas/Root/" + button)->on_click.Invoke();
  }
  static int OnlineScore() {
    // Reads the match info that the client holds; it does not ask the server.
    return MySlotsHelper::CurrentServerMatchInfo()->dice_player->player_score;
  }

  // Every place holds exactly one row, which shows that rank and its holder's score.
  void ExpectLeaderboardShowsRoom() {
    const auto& room = *MySlotsHelper::CurrentServerMatchInfo();
    Node& list = scene->node().InChildren<LeaderboardView>()->node();
    for (const auto& member : room.dice_players) {
      const Ref<Node> place = list.Find("viewport/content")->Child(member->current_rank - 1);
      // The place for rank r is child r - 1. A count other than one shows a row left behind or put
      // into the wrong place by a move.
      ASSERT_EQ(place->ChildCount(), 1);
      Node& row = *place->Child(0);
      std::string score = row.Find<Text>("player_score")->GetText();
      // The label groups digits with commas, which std::to_string does not produce.
      std::erase(score, ',');
      EXPECT_EQ(score, std::to_string(member->player_score));
      EXPECT_EQ(row.Find<Text>("rank")->GetText(), std::to_string(member->current_rank));
      EXPECT_EQ(row.Name().starts_with("slot_own_row"), member->IsPlayer());
      EXPECT_EQ(row.Find("medal")->IsActive(), member->current_rank <= 3);
      EXPECT_EQ(row.LocalScale(), Vec3(1));
    }
  }

  Backend::Server server{host.storage(), host.clock(), Platform::Durability::kCached};
  Ref<SlotScene> scene;
  bool online = true;
  std::function<void(ProtoData::Dice::GetMatchResponse&)> distort;  // the server's calendar
  int uploads = 0;
  int completed = 0;
  std::vector<Platform::HttpRequest> sent;  // to the tournament's server
};

// The platform named by a request to the tournament's server.
template <class Request>
std::string PlatformOf(const Platform::HttpRequest& sent) {
  Request request;
  EXPECT_TRUE(request.ParseFromString(
      StringExtension::FromBase64(Platform::DecodeForm(sent.body).at(1).second)));
  return request.platform();
}

TEST_F(SlotTournamentTest, TheReelsStopInOrderOnTheDeckEvenAtAFewFramesASecond) {
  OpenScreen();
  const auto machine = scene->node().InChildren<Tumbrelle::SlotGame>();
  std::vector<int> stops;
  // Detaches the screen's own handlers, since these spins are started on the machine itself and no
  // bet was placed for them.
  machine->spin_end_callback.Clear();
  machine->reel_stop_callback.Add([&](int reel) { stops.push_back(reel); });
  // The second pass runs at four frames a second, where one long frame may span the stops of
  // several reels; they must still be reported in order.
  for (const auto& [frame, deck] : {std::pair{kFrame, std::vector{0, 1, 2, 3, 4, 5, 0, 0, 3}},
                                    {0.25, std::vector{5, 4, 3, 2, 1, 0, 2, 2, 2}}}) {
    machine->Spin(deck);
    // The limit turns a reel that never stops into a failed check instead of an endless loop.
    for (int i = 0; i < 1000 && machine->InSpin(); ++i) loop->Step(frame);
    EXPECT_EQ(std::exchange(stops, {}), (std::vector{0, 1, 2}));
    for (int i = 0; i < 9; ++i) {
      const Ref<Node> expected = Instantiate(machine->GetSymbol(deck[i]).blueprint);
      EXPECT_EQ(machine->Reels()[i / 3]->Symbols()[i % 3]->Get<Image>()->GetSprite(),
                expected->Get<Image>()->GetSprite());
    }
  }
}

TEST_F(SlotTournamentTest, ASpinCompletesOnceWheneverTheRoomRefreshes) {
  OpenScreen();
  Press("btn_bet");
  // The refreshes fall in the flight of the chips, the change of medals and the climb.
  int spins = 0;
  for (const double refresh_at : {7.0, 6.0, 5.5, 4.8, 1.0}) {
    // Five rounds of ten hours from noon on 16 May end in the afternoon of 18 May, still before
    // the deadline at the start of 19 May.
    host.clock().Advance(10 * 3600);
    Refresh();
    RunFor(3);
    Press("btn_spin");
    RunFor(refresh_at);
    Refresh();
    RunFor(kLongestSpin + 3 - refresh_at);
    EXPECT_EQ(completed, ++spins);
    EXPECT_EQ(uploads, spins);
    // The press on btn_bet raised the bet to 2, so each spin costs 20 tokens and brings 2 * 300
    // points and 2 * 70 coins.
    EXPECT_EQ(OnlineScore(), 600 * spins);
    EXPECT_EQ(MyBoosterHelper::GetBoosterNumber(kCoins), 140 * spins);
    EXPECT_EQ(MyBoosterHelper::GetBoosterNumber(kTokens), 1000 - 20 * spins);
    EXPECT_TRUE(scene->GetGraphicRaycaster());
    ExpectLeaderboardShowsRoom();
  }
}

TEST_F(SlotTournamentTest, AMoveThatIsCutShortStillCallsBackOnce) {
  OpenScreen();
  const auto view = scene->node().InChildren<LeaderboardView>();
  int done = 0;
  for (const int rows : {20, 12}) {
    view->StartMainPlayerRank(1, [&] { ++done; });
    RunFor(0.3);
    // Rebuilding the list 0.3 seconds into the climb interrupts it. The callback must still come
    // once, not zero times or twice, and rank 9 must end at index 8.
    view->Initialize(rows, 9);
    RunFor(4);
    EXPECT_EQ(std::exchange(done, 0), 1);
    EXPECT_EQ(view->MainPlayer()->Parent()->SiblingIndex(), 8);
  }
}

TEST_F(SlotTournamentTest, ASpinThatIsKilledKeepsItsWin) {
  OpenScreen();
  Press("btn_spin");
  RunFor(1);
  // One second in, the reels have not finished, yet the cost, the score and the debt for the coins
  // must already be stored. 1000 - 10 leaves 990 tokens, and GrantAllOwed pays the 70 coins.
  Restart();
  Reward::GrantAllOwed();
  Refresh();
  EXPECT_EQ(MyBoosterHelper::GetBoosterNumber(kTokens), 990);
  EXPECT_EQ(MyBoosterHelper::GetBoosterNumber(kCoins), 70);
  EXPECT_EQ(MySlotsHelper::LocalScore(), 300);
}

TEST_F(SlotTournamentTest, AnEmptyTableCostsNoTokens) {
  // A table with only a header leaves nothing to draw, so the press must take no tokens and must
  // not leave the screen locked.
  UseFiles({{"slots_config.csv", "header\n"}});
  OpenScreen();
  Press("btn_spin");
  RunFor(1);
  EXPECT_EQ(MyBoosterHelper::GetBoosterNumber(kTokens), 1000);
  EXPECT_TRUE(scene->GetGraphicRaycaster());
}

TEST_F(SlotTournamentTest, AFailedUploadGoesWithTheNext) {
  Join();
  online = false;
  MySlotsHelper::UploadScore(40, true);
  RunFor(1);
  online = true;
  MySlotsHelper::UploadScore(10, true);
  RunFor(1);
  // The 40 that failed were kept and went up with the 10.
  EXPECT_EQ(OnlineScore(), 50);
}

TEST_F(SlotTournamentTest, OnlyAScoreThatReachedTheServerHoldsUpTheNextMatch) {
  for (const bool reached : {false, true}) {
    Join();
    online = reached;
    MySlotsHelper::UploadScore(99'000, false);
    RunFor(1);
    online = true;
    // 84 hours from noon on 16 May lead past the deadline. If the score never reached the server
    // there is no result to wait for; if it did, uploads stay blocked until ClearRewardMatch is
    // called for that match.
    host.clock().Advance(84 * 3600);
    RunFor(1);  // the poll at the deadline
    EXPECT_EQ(MySlotsHelper::UploadAvailable(), !reached);
  }
  const RewardRank result = MySlotsHelper::GetRewardRank().value();
  EXPECT_EQ(std::pair(result.rank, result.room_size), std::pair(1, 20));
  MySlotsHelper::ClearRewardMatch(result.match_id);
  EXPECT_TRUE(MySlotsHelper::UploadAvailable());
}

// A name as long as the name field takes, in letters that are wide or narrow, stays legible.
TEST_F(SlotTournamentTest, ALongNameEndsInAnEllipsisInsideItsRow) {
  for (const std::string long_name : {"Bartholomew Featherstonehaugh", "a@b.exampl小鸡"}) {
    ProtoData::Dice::UpdateMatchRequest rival;
    rival.mutable_record()->set_player_id("rival");
    rival.mutable_record()->set_player_name(long_name);
    rival.mutable_record()->set_score(1'000'000);  // first in the room
    // Goes straight to the server object, past the client and the route, so the rival's upload
    // appears neither in uploads nor in sent.
    server.Handle(Platform::HttpRequest::PostForm(
        "https://quindle.invalid/slots/101",
        {{"requestId", "1"}, {"args", StringExtension::TOBase64(rival.SerializeAsString())}}));
    OpenScreen();
    Node& list = scene->node().InChildren<LeaderboardView>()->node();
    const Text& name =
        *list.Find("viewport/content")->Child(0)->Child(0)->Find<Text>("player_name");
    // The label keeps the full name as its text; only the laid-out characters end in the ellipsis.
    ASSERT_EQ(name.GetText(), long_name);
    EXPECT_FALSE(name.GetLayout().Overflows()) << long_name;
    EXPECT_GE(name.GetLayout().font_size(), 28) << long_name;
    EXPECT_EQ(name.GetLayout().characters().back().code, U'\u2026') << long_name;
  }
}

TEST_F(SlotTournamentTest, RequestsNameTheStoreRatherThanTheDevice) {
  Join();
  MySlotsHelper::UploadScore(10, true);
  RunFor(1);
  std::set<std::string> commands;
  for (const Platform::HttpRequest& request : sent) {
    const bool upload = request.Path() == "/slots/101";
    commands.insert(request.Path());
    // The two paths carry different message types, so each body has to be parsed as its own type.
    EXPECT_EQ(upload ? PlatformOf<ProtoData::Dice::UpdateMatchRequest>(request)
                     : PlatformOf<ProtoData::Dice::GetMatchRequest>(request),
              "GooglePlay");
  }
  // Also proves that the loop above saw both kinds of request.
  EXPECT_THAT(commands, testing::ElementsAre("/slots/101", "/slots/102"));
}

// A finished match is asked after every ten seconds, and no calendar makes it more often.
TEST_F(SlotTournamentTest, ACalendarThatMakesNoSenseIsAskedAfterNoMoreOftenThanAFinishedMatch) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  struct Calendar {
    std::int64_t start, end, next, server;
  };
  // The values include both ends of the 64-bit range, where a plain difference such as kMost -
  // kLeast would overflow.
  for (const Calendar calendar :
       {Calendar{-1, kMost, kLeast, 0}, Calendar{kMost, kMost, 0, 0},
        Calendar{kLeast, kLeast, kLeast, kMost}, Calendar{0, kMost, kMost, kLeast}}) {
    distort = [calendar](ProtoData::Dice::GetMatchResponse& reply) {
      reply.set_start_time(calendar.start);
      reply.set_end_time(calendar.end);
      reply.set_next_time(calendar.next);
      reply.set_server_time(calendar.server);
    };
    sent.clear();
    Refresh();
    RunFor(60);
    const auto asked = std::ranges::count(sent, "/slots/102", &Platform::HttpRequest::Path);
    // One query every ten seconds makes six in a minute, and the one from Refresh makes seven.
    EXPECT_LE(asked, 7) << calendar.start << " " << calendar.end << " " << calendar.server;
  }
}

TEST_F(SlotTournamentTest, TheDeadlineGetsThreeReminders) {
  NotificationHelper::AppendNotification();
  const std::size_t others = StandInNotifications::Scheduled().size();
  Refresh();
  NotificationHelper::AppendNotification();
  // The second call must replace what the first one scheduled; adding to it would count the others
  // twice.
  EXPECT_EQ(StandInNotifications::Scheduled().size(), others + 3);
}

TEST_F(SlotTournamentTest, TheDeadlineMovesWithAClockThatIsAhead) {
  MySystemHelper::AdjustServerTime(TimeSpan::FromMinutes(5));
  Refresh();
  const TimeSpan late =
      MySlotsHelper::CurrentServerMatchInfo()->deadline_time - DateTime(2024, 5, 19);
  // The server's deadline is midnight at the start of 19 May, and the five minutes of offset move
  // it by 300 seconds on the client's clock.
  EXPECT_NEAR(late.TotalSeconds(), 300, 1);
}

}  // namespace
}  // namespace Quindle
