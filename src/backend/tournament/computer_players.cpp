#include "backend/tournament/computer_players.h"

#include <array>
#include <string>

#include "platform/random.h"

namespace Backend {
namespace {

using Platform::Random;
using Platform::TimeSpan;

constexpr std::array kNames{"Daisy",  "Barnaby", "Clover", "Hank",   "Poppy",   "Otis",  "Mabel",
                            "Rusty",  "Hazel",   "Jasper", "Willow", "Amos",    "Tilly", "Wendel",
                            "Olive",  "Gus",     "Maisie", "Felix",  "Juniper", "Silas", "Pearl",
                            "Marlon", "Fern",    "Teddy",  "Mei",    "Pablo",   "Anouk", "Ravi"};
constexpr std::array kAvatars{"hen", "cow", "pig", "sheep", "duck", "rabbit", "fox", "cat", "dog"};

// Each begins with a few spins' worth, and in every turn may win up to its pace.
constexpr int kPointsStep = 10;
constexpr int kLargestHeadStart = 40;  // in steps, like the paces
constexpr int kSlowestPace = 2;
constexpr int kFastestPace = 28;
constexpr std::int64_t kTurn = 10 * TimeSpan::kTicksPerMinute;
constexpr int kTurnsPerWin = 6;
constexpr int kHighestLevel = 120;

std::int64_t Score(Random luck, TimeSpan played) {
  // Squared, so that a room has many idlers and a few keen players.
  const float zeal = luck.Value();
  const int pace = kSlowestPace + static_cast<int>(zeal * zeal * (kFastestPace - kSlowestPace));
  std::int64_t steps = luck.Range(1, kLargestHeadStart + 1);
  for (std::int64_t turn = 0; turn < played.Ticks() / kTurn; ++turn) {
    if (luck.Range(0, kTurnsPerWin) == 0) steps += luck.Range(1, pace + 1);
  }
  return steps * kPointsStep;
}

}  // namespace

std::vector<Quindle::ProtoData::Dice::Record> ComputerPlayers(std::uint64_t seed, int count,
                                                              TimeSpan played) {
  Random random(seed);
  auto names = kNames;
  auto avatars = kAvatars;
  random.Shuffle(names);
  random.Shuffle(avatars);
  std::vector<Quindle::ProtoData::Dice::Record> players(count);
  for (int seat = 0; seat < count; ++seat) {
    auto& player = players[seat];
    player.set_player_id("computer-" + std::to_string(seat));
    player.set_player_name(names[seat % names.size()]);
    player.set_avatar(std::string("avatar_") + avatars[seat % avatars.size()] + ".png");
    player.set_max_level(random.Range(1, kHighestLevel));
    player.set_score(Score(Random(random.Bits()), played));
  }
  return players;
}

}  // namespace Backend
