/*
 * Plays the game on a simulated host for the fuzz targets. The driver and the back end use the
 * same storage and clock, and requests to quindle.invalid are answered by the server object, then
 * shown to the optional intercept hook. A run begins with Start, or with LoadContent and Deal when
 * only a level matters. Several of the later steps finish in ReachHub, so that the next one begins
 * on the hub or in a level.
 */
#include "fuzz/game_run.h"

#include "backend/handlers/messages.h"
#include "data/game_data_helper.h"
#include "engine/assets/assets.h"
#include "engine/core/view.h"
#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "flow/hub/level_entry.h"
#include "flow/launch.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/localization/localization_helper.h"
#include "platform/common/files.h"
#include "server/synchronize_confirm_scene.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/zip_bytes.h"
#include "tools/drive/arguments.h"
#include "tools/drive/casual_player.h"
#include "tools/drive/node_paths.h"
#include "tools/drive/screens.h"

namespace Fuzz {
namespace {

using namespace Quindle;
using Drive::TopScreen;

constexpr double kFrameSeconds = 0.25;
// Longer than any pause between two of the hub's popups.
constexpr double kQuietSeconds = 0.75;
constexpr double kLongestWayToHub = 300;
// Out of three moves on a screen that is neither hub nor tutorial, one on average is a tap and two
// are the back key.
constexpr int kMovesPerTap = 3;

bool IsOnTop(std::string_view screen) { return TopScreen().Name() == screen; }
bool InLevel() { return IsOnTop("play_scene"); }
bool InTutorial() { return bool(TopScreen().InChildren<TutorialOverlay>()); }

bool IsInSight(Vec2 point) {
  const Vec2 corner = PerWorld<View>().WorldSize() / 2.f;
  return Rect{-corner, corner}.Contains(point);
}

void ConfirmChoiceOfSave(Drive::Driver& driver) {
  driver.Execute("tap normal_canvas/bg/content");
  driver.Execute("type " + Localize("facebook_syn_confirm_btn"));
  driver.Execute("tap **/btn_continue");
}

Asset<Bundle> WithReplacement(const Asset<Bundle>& bundle, const NamedFile& replacement) {
  if (std::ranges::count(bundle->Paths(), replacement.name) == 0) return bundle;
  // The replacement goes in first because emplace leaves an existing key alone, so the shipped
  // bytes under the same path are passed over.
  std::map<std::string, std::string> files{{replacement.name, replacement.bytes}};
  for (size_t i = 0; i < bundle->Paths().size(); ++i) {
    files.emplace(bundle->Paths()[i], bundle->Read(i));
  }
  return Bundle::FromBytes(bundle->Name(), ZipBytes(files));
}

}  // namespace

// The server is built from the driver's host, so driver has to stay declared before server in the
// class.
GameRun::GameRun()
    : driver({}, kFrameSeconds),
      server(driver.host().storage(), driver.host().clock(), Platform::Durability::kCached) {
  // The day of the full save, when a slot tournament is on.
  driver.host().clock().SetNow(DateTime(2024, 5, 16, 12, 0, 0));
  // The handler holds this, so the object must not move while requests can arrive. It looks at
  // intercept on every request, which lets a target set the hook after construction.
  driver.host().http().Route("quindle.invalid", [this](const Platform::HttpRequest& request) {
    Platform::HttpResponse response = server.Handle(request);
    if (intercept) intercept(request, response);
    return response;
  });
}

void GameRun::LoadContent(const std::string& save, const std::optional<NamedFile>& replacement) {
  // The assets are kept per world, so the new world has to exist before the bundles are loaded.
  driver.NewWorld();
  driver.host().preferences().SetString(GameDataHelper::kPlayData, save);
  for (const Asset<Bundle>& bundle : ShippedBundles()) {
    PerWorld<Assets>().Load(replacement ? WithReplacement(bundle, *replacement) : bundle);
  }
}

void GameRun::Start(const std::string& save, const std::optional<NamedFile>& replacement) {
  LoadContent(save, replacement);
  Launch();
  driver.Step();
}

void GameRun::ReachHub() {
  Drive::CasualPlayer player;
  const double deadline = Time::RealNow() + kLongestWayToHub;
  double last_disturbed = Time::RealNow();
  std::vector<std::string> way;
  // A fixed rhythm of taps and back keys could go round in circles.
  Platform::Random random(1);
  // Ends after 0.75 seconds without disturbance, because another popup may still follow the last
  // one; being in a level ends it at once.
  while (!InLevel() && Time::RealNow() - last_disturbed < kQuietSeconds) {
    const std::string busy = driver.BusyReason();
    if (way.empty() || !IsOnTop(way.back())) way.push_back(TopScreen().Name());
    if (Time::RealNow() > deadline) {
      throw Drive::Failure(fmt::format("stuck after {}; {}", fmt::join(way, ", "), busy));
    }
    // A tutorial over the hub counts as not being there, so the player goes on tapping through it
    // instead of waiting.
    const bool on_hub = IsOnTop("chapter_scene") && !InTutorial();
    const bool free = on_hub && busy.empty() && !MyStackHelper::HasStack();
    if (on_hub || !busy.empty()) {
      driver.Step();
    } else if (TopScreen().Get<SynchronizeConfirmScene>()) {
      ConfirmChoiceOfSave(driver);
    } else if (!InTutorial() && random.Range(0, kMovesPerTap) > 0) {
      driver.Press(Platform::Key::kEscape);
    } else {
      const std::optional<Vec2> point = player.NextTap();
      point ? driver.Tap(*point) : driver.Step();
    }
    if (!free) last_disturbed = Time::RealNow();
  }
}

void GameRun::OpenHubScreens() {
  if (InLevel()) return;
  // Positions are gathered before the first tap, because tapping and ReachHub change the screens
  // while the second loop runs.
  std::vector<Vec2> points;
  for (const Ref<Button>& button : TopScreen().AllInChildren<Button>()) {
    if (button->node().Name() != "play_btn") points.push_back(Drive::CenterOf(button->node()));
  }
  for (const Vec2 point : points) {
    if (InLevel() || !IsInSight(point)) continue;
    driver.Tap(point);
    ReachHub();
  }
}

void GameRun::SpinSlots() {
  TapIfShown("**/slot_btn");
  TapIfShown("**/btn_spin");
  ReachHub();
}

void GameRun::AnswerMessage() {
  TapIfShown("**/setting_btn");
  TapIfShown("**/server/**/btn_green_normal");
  TapIfShown("**/btn_green_long");
  ReachHub();
}

bool GameRun::StartLevel() {
  if (InLevel()) return true;
  // A player without coins is rightly sent to the store instead.
  MyBoosterHelper::RecordBooster(MyConstHelper::kBoosterFreePlay, LevelEntry::Bet(), 0, true);
  TapIfShown("**/play_btn");
  return InLevel();
}

void GameRun::WinLevel() {
  // The single 2 can go on the 1 in the hand, so playing card 0 clears the board.
  Deal({{".json", R"({"cards": [{"card_type": "normal", "number": 2}], "hands": ["1"]})"},
        {"_r.json", R"({"hand_count": 2})"}});
  driver.Execute("until play_scene");
  driver.Execute("card 0");
  driver.RunWhile([] { return InLevel() ? "the level has not ended" : ""; });
  ReachHub();
}

void GameRun::Tour() {
  ReachHub();
  OpenHubScreens();
  SpinSlots();
  // After the last chapter there is no next level.
  if (!StartLevel() && !MySolitaireHelper::ComingSoon()) throw Drive::Failure("no level starts");
  WinLevel();
  const GameDataHelper& save = GameDataHelper::Get();
  // Writes the save as text and reads it back, which catches a game that stores something it would
  // refuse at its next start.
  if (!GameDataHelper::Get(save.TOString())) throw Drive::Failure("the save cannot be read again");
}

void GameRun::Deal(const std::vector<NamedFile>& files) {
  // The files share one stem: ".json" and "_r.json" become dealt.json and dealt_r.json. The lesson
  // command is given only the first name, so a ".json" file must be among them.
  const std::string stem = driver.host().storage().WritableRoot() / "dealt";
  for (const auto& [ending, bytes] : files) {
    if (!Platform::ReplaceFile(stem + ending, bytes, Platform::Durability::kCached)) {
      throw Drive::Failure("cannot write " + stem + ending);
    }
  }
  driver.Execute(fmt::format("lesson \"{}.json\"", stem));
}

void GameRun::TapIfShown(std::string_view path) {
  if (const Ref<Node> node = Drive::TryFindNode(path)) TapIfShown(*node);
}

void GameRun::TapIfShown(const Node& node) {
  // A node outside the view is passed over in silence, so a caller that depends on the tap has to
  // check its effect, as StartLevel does.
  if (!IsInSight(Drive::CenterOf(node))) return;
  driver.Tap(Drive::CenterOf(node));
  driver.Settle();
}

void GameRun::Post(const std::string& content, const std::string& tag) {
  const std::string player = JsonValue::Parse(FullSave()).value()["_dataId"].AsText().value();
  server.Transact([&](Backend::Context& context) {
    Backend::Post(context, {.receiver_id = player, .content = content, .tag = tag});
  });
}

}  // namespace Fuzz
