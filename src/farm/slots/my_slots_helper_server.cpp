/*
 * Queries the tournament server and keeps its answers: the current match, and the standings of
 * matches with an unclaimed reward. An answer about the current match passes through ToMatch to
 * OnCurrentMatch, which stores it, evens out the local and the server's score, schedules the next
 * query and fetches missing standings. Scores travel the other way: UploadScore stores the new
 * total first, then sends it, and the reply marks the match's record as uploaded.
 */
#include <algorithm>
#include <map>

#include "data/game_data_helper.h"
#include "data/quindle_player_helper.h"
#include "data/sane_count.h"
#include "farm/slots/my_slots_helper.h"
#include "framework/helpers/my_delay_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "platform/random.h"
#include "proto/dice.pb.h"
#include "server/proto_list.h"
#include "server/server_call.h"
#include "services/platform/platform_helper.h"

namespace Quindle {

using namespace ProtoData::Dice;

// The standings are keyed by match and room, ordered through RoomKey's defaulted comparison.
// DownloadRewards fills and prunes them, and GetRewardRank reads them.
struct MySlotsHelper::ServerState {
  MatchInfo current_server_match_info;
  Event<> server_match_changed;
  std::map<RoomKey, GetMatchResponse> reward_match_responses;
};

namespace {

constexpr int kUpdateMatch = 101;
constexpr int kGetMatch = 102;
constexpr float kFinishedPollTime = 10;
// A calendar from the server may say anything: a change that is due, or long past, is asked after
// no sooner than a finished match is, and one far off no later than this, by when it may have
// moved.
constexpr float kLongestPollTime = 24 * 60 * 60;
constexpr int kTestPlayerPoints = 20;

using OnAnswer = std::function<void(const GetMatchResponse&)>;

// The tournament's server groups its players by store rather than by operating system.
template <class Request>
Request NewTournamentRequest() {
  auto request = ProtoDataUtility::NewRequest<Request>();
  request.set_platform(PlatformHelper::GetPlatformString());
  return request;
}

template <class Request>
void Post(int command, const Request& request, OnAnswer on_answer) {
  CallServer<GetMatchResponse>(&ServerConfig::slots_server, command, request,
                               [on_answer = std::move(on_answer)](const GetMatchResponse* reply) {
                                 // A failed request ends here, so an answer handler runs only with
                                 // a real reply.
                                 if (reply) Call(on_answer, *reply);
                               });
}

// The score is the player's whole total, not the points gained since the last request.
void PostRecord(const SolitairePlayer& player, std::int64_t score, OnAnswer on_answer) {
  auto request = NewTournamentRequest<UpdateMatchRequest>();
  Record& record = *request.mutable_record();
  record.set_social_id(player.social_id);
  record.set_social_platform(player.social_platform);
  // Stays unset without an avatar, which ToMember turns back into an empty optional by asking
  // has_avatar.
  if (player.player_avatar) record.set_avatar(*player.player_avatar);
  record.set_player_id(player.player_id);
  record.set_player_name(player.play_name);
  record.set_max_level(player.max_level);
  record.set_crop_number(player.crop_number);
  record.set_total_star(player.total_star);
  record.set_score(score);
  Post(kUpdateMatch, request, std::move(on_answer));
}

// The reverse of PostRecord, with the rank added. The wider counts of the message are narrowed to
// int.
std::shared_ptr<ServerActivityPlayer> ToMember(const Record& record) {
  const auto player = std::make_shared<SolitairePlayer>();
  player->player_id = record.player_id();
  if (record.has_avatar()) player->player_avatar = record.avatar();
  player->play_name = record.player_name();
  player->social_id = record.social_id();
  player->social_platform = record.social_platform();
  player->max_level = static_cast<int>(record.max_level());
  player->crop_number = static_cast<int>(record.crop_number());
  player->total_star = static_cast<int>(record.total_star());
  return std::make_shared<ServerActivityPlayer>(
      ServerActivityPlayer{player, SaneCount(static_cast<int>(record.score())), record.rank()});
}

MySlotsHelper::MatchInfo ToMatch(const GetMatchResponse& reply) {
  if (reply.match_id().empty()) return nullptr;
  const auto match = std::make_shared<ServerActivityMatchInfo>();
  match->match_id = reply.match_id();
  match->room_id = reply.room_id();
  match->room_size = reply.room_size();
  for (const auto& record : ProtoList(reply.top_players()).ToList()) {
    if (record) match->dice_players.push_back(ToMember(*record));
  }
  const auto utc = [](std::int64_t ticks) { return DateTime(ticks, DateTimeKind::kUtc); };
  // How far the device's clock is ahead of the server's. If the device says 12:05 when the server
  // says 12:00, an end at 13:00 becomes 13:05, so the times can be compared with the device's
  // UtcNow. Only server_start_time keeps the server's own clock.
  const TimeSpan offset = MySystemHelper::UtcNow() - utc(reply.server_time());
  match->server_start_time = utc(reply.start_time());
  match->start_time = utc(reply.start_time()) + offset;
  match->deadline_time = utc(reply.end_time()) + offset;
  match->next_time = utc(reply.next_time()) + offset;
  match->UpdatePlayer(QuindlePlayerHelper::Get().device_farm_player(), true);
  return match;
}

// Seconds until the match starts or, if it is running, ends. A deadline in three hours gives
// 10800; one that passed five seconds ago gives 10, and a start three days away gives 86400.
float TimeToNextChange(const ServerActivityMatchInfo& match) {
  if (match.Finished()) return kFinishedPollTime;
  const DateTime change = match.Available() ? match.deadline_time : match.start_time;
  const auto seconds = static_cast<float>((change - MySystemHelper::UtcNow()).TotalSeconds());
  return std::clamp(seconds, kFinishedPollTime, kLongestPollTime);
}

}  // namespace

// The reference is to the stored pointer itself, so it shows another match once OnCurrentMatch
// replaces it.
const MySlotsHelper::MatchInfo& MySlotsHelper::CurrentServerMatchInfo() {
  return PerWorld<ServerState>().current_server_match_info;
}

Event<>& MySlotsHelper::ServerMatchChanged() {
  return PerWorld<ServerState>().server_match_changed;
}

void MySlotsHelper::DownloadPlayers() { DownloadPlayers("", "", OnCurrentMatch); }

void MySlotsHelper::DownloadPlayers(const std::string& match_id, const std::string& room_id,
                                    std::function<void(MatchInfo)> callback) {
  DownloadResponse(match_id, room_id, [callback = std::move(callback)](const auto& reply) {
    Call(callback, ToMatch(reply));
  });
}

void MySlotsHelper::DownloadResponse(const std::string& match_id, const std::string& room_id,
                                     OnAnswer callback) {
  auto request = NewTournamentRequest<GetMatchRequest>();
  request.set_player_id(GameDataHelper::Get().GetPlayerId());
  request.set_match_id(match_id);
  request.set_room_id(room_id);
  Post(kGetMatch, request, std::move(callback));
}

void MySlotsHelper::OnCurrentMatch(const MatchInfo& match) {
  if (match) {
    // Comes first, because the score and reward steps below read the match through
    // CurrentServerMatchInfo. A match that was current until now can become an unclaimed one
    // through this assignment.
    PerWorld<ServerState>().current_server_match_info = match;
    if (match->Available()) {
      // Raises the local total before the difference is taken. With 120 stored and 90 on the
      // server, 120 stays and 30 points are missing; with 50 stored, a joined match is raised to
      // 90 and nothing is missing.
      UpdateScore(match->dice_player->player_score);
      SendMissingPoints(*match);
    }
    DelaySequence(TimeToNextChange(*match));
    DownloadRewards();
  }
  // Also reached by a reply without a match, which leaves the earlier match current and schedules
  // no further query.
  RefreshHubButton();
  ServerMatchChanged().Invoke();
}

void MySlotsHelper::DelaySequence(float seconds) {
  MyDelayHelper::DelayRunning("MySlotsHelper", seconds, [] { DownloadPlayers(); });
}

void MySlotsHelper::DownloadRewards() {
  const std::vector<RoomKey> unclaimed = UnclaimedRooms();
  // The standings of a claimed room are never read again, and a long run passes many.
  std::erase_if(PerWorld<ServerState>().reward_match_responses, [&](const auto& reply) {
    return std::ranges::find(unclaimed, reply.first) == unclaimed.end();
  });
  for (const RoomKey& room : unclaimed) {
    // Only standings that have arrived count. A request that failed left no entry, so the next
    // call asks again.
    if (PerWorld<ServerState>().reward_match_responses.contains(room)) continue;
    DownloadResponse(room.match_id, room.room_id, [](const GetMatchResponse& reply) {
      // Filed under the ids in the reply, while lookups use the ids in the saved record, so the
      // two have to agree.
      PerWorld<ServerState>().reward_match_responses[{reply.match_id(), reply.room_id()}] = reply;
      RefreshHubButton();
    });
  }
}

std::optional<RewardRank> MySlotsHelper::GetRewardRank() {
  const auto& replies = PerWorld<ServerState>().reward_match_responses;
  // Follows the order of the records, in which new matches are appended. If m1 and m2 are
  // unclaimed and only the standings of m2 have come, m2 is returned.
  for (const RoomKey& room : UnclaimedRooms()) {
    const auto reply = replies.find(room);
    if (reply == replies.end()) continue;
    const ProtoList standings(reply->second.top_players());
    const std::string player_id = GameDataHelper::Get().GetPlayerId();
    const auto own = standings.Find([&](const Record& r) { return r.player_id() == player_id; });
    // The room size is the number of standings listed. A player ranked 4 among 30 gives 4 and 30;
    // one who is not listed gives kUnlisted and 30.
    return RewardRank{room.match_id, own ? own->rank() : RewardRank::kUnlisted, standings.Count()};
  }
  return std::nullopt;
}

void MySlotsHelper::UploadScore(int score, bool refresh_hightscore) {
  if (!UploadAvailable()) return;
  // With 100 stored and 20 won, 120 is stored and then sent. If that request fails, a later win of
  // 10 sends 130, which includes the lost 20. A score of 0 sends the stored total again.
  const std::int64_t total = LocalScore() + score;
  UpdateScore(total);
  PostRecord(*QuindlePlayerHelper::Get().device_farm_player(), total,
             [refresh_hightscore](const GetMatchResponse& reply) {
               UploadSuccess(reply.match_id(), reply.room_id());
               // Fetches the standings with the new score in them. SendMissingPoints passes false
               // because it runs while such an answer is handled, and asking again from there
               // would start another round.
               if (refresh_hightscore) DownloadPlayers();
             });
}

void MySlotsHelper::UploadPlayer(int player_number) {
  if (!UploadAvailable()) return;
  for (int i = 1; i <= player_number; ++i) {
    SolitairePlayer player;
    // A fresh id for each makes them separate players. Three of them score 20, 40 and 60.
    player.player_id = GetHost().random().NewGuid();
    player.play_name = "player_" + std::to_string(i);
    // The replies are ignored, so a made-up player's upload does not mark the real player's
    // record.
    PostRecord(player, kTestPlayerPoints * i, nullptr);
  }
}

}  // namespace Quindle
