// Kills a process that plays the game, again and again on one data folder, and audits the folder
// after each kill. Usage: kill_test KILLS [SEED]
//
// With `grants [KIND...]` it kills the game a second after each kind of grant or spend instead, and
// checks that the folder holds what the player had.

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <sstream>

#include <sqlite3.h>

#include "data/game_data_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "flow/launch.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "liveops/inbox/inbox_helper.h"
#include "liveops/inbox/inbox_message_ui.h"
#include "liveops/store/my_package_helper.h"
#include "platform/common/files.h"
#include "platform/common/preferences_file.h"
#include "platform/common/sqlite_statement.h"
#include "platform/common/temporary_folder.h"
#include "server/server_message_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "services/purchases/purchasing_data.h"
#include "services/stand_ins/stand_in_store.h"
#include "support/zip_bytes.h"
#include "tools/drive/command.h"
#include "tools/drive/monkey.h"
#include "tools/drive/node_paths.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

using namespace Quindle;
namespace fs = std::filesystem;

// Besides what the monkey buys, each life buys a product with so many undos that the inventory
// tells how often it was granted, whatever else is won and spent.
constexpr const char* kMarkedProduct = "marked";
constexpr std::int64_t kMarkedUndos = 1'000'000;
// Some purchases of it are declined. Their packages carry a number, so that the audit can tell
// whether one of them came back.
constexpr const char* kDeclinedPrefix = "declined ";
constexpr int kMostDeclines = 4096;
// Likewise each life has support mail a free reward of wild cards, which are otherwise won a few
// at a time. At one a life, a folder's lives stay within half of the largest count thought sane.
constexpr const char* kMarkedMail = "marked";  // the message's tag and text
constexpr const char* kMarkedBooster = MyConstHelper::kBoosterWild;
constexpr std::int64_t kMarkedWilds = 100'000;
constexpr const char* kSerial = "kill_test_serial";
constexpr const char* kPreferencesFile = "preferences.sqlite";
constexpr const char* kInbox = "_____server_message";  // in the save document
constexpr int kLivesPerFolder = 50;

// What a life tells the parent, in shared memory that outlasts it.
struct Witness {
  std::atomic<int> written;  // the last serial number put into the save document
  std::atomic<int> stored;   // the last one that a finished save held
  std::atomic<int> payment_count;
  std::array<std::array<char, 64>, 2000> payments;
  std::atomic<int> decline_count;                         // started
  std::array<std::atomic<bool>, kMostDeclines> declined;  // the store's answer has been heard

  std::set<std::string> Payments() const {
    std::set<std::string> transactions;
    for (int i = 0; i < payment_count; ++i) transactions.emplace(payments[i].data());
    return transactions;
  }
  void NotePayment(const std::string& transaction) {
    if (Payments().contains(transaction)) return;
    std::ranges::copy(transaction, payments.at(payment_count).begin());
    ++payment_count;
  }
};

void Require(bool holds, std::string_view what) {
  if (!holds) throw Failure(std::string(what));
}

// --- The life that is killed ---

// The kernel sends the signal, so it strikes between any two instructions.
void KillIn(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  const itimerspec when{.it_value = {.tv_nsec = 1 + microseconds * 1000L}};
  timer_settime(timer, 0, &when, nullptr);
}

// Saving takes so little of the time that chance alone would hardly ever hit it.
struct CommitTrap {
  static int Install(sqlite3* database, char**, const void*) {
    if (fs::path(sqlite3_db_filename(database, "main")).filename() == kPreferencesFile) {
      sqlite3_commit_hook(database, &Spring, nullptr);
    }
    return SQLITE_OK;
  }
  static int Spring(void*) {
    if (--commits_left == 0) KillIn(microseconds);
    return 0;
  }

  // SQLite's hook for new connections carries no data.
  static inline int commits_left = 0;
  static inline int microseconds = 0;
};

// Runs in every frame: numbers the save document, and tells the witness what was stored and paid.
class Reporter final : public Component {
 public:
  Witness* witness = nullptr;
  int frames_left = 0;
  int microseconds = 0;

 private:
  void OnUpdate() override {
    const std::string text = GetHost().preferences().GetString(GameDataHelper::kPlayData);
    if (text != last_text) {
      witness->stored = JsonValue::Parse(text).value()[kSerial].AsInt();
      last_text = text;
    }
    for (const Purchase& purchase : StandInStore::OpenPurchases()) {
      witness->NotePayment(purchase.transaction_id);
    }
    GameDataHelper::Get().SetValue(kSerial, ++witness->written);
    if (--frames_left == 0) KillIn(microseconds);
  }

  std::string last_text;
};

void StartWithMarkedProduct(Driver& driver) {
  const std::string table = "assets/builds/configs/orvel_purchasing_config.csv";
  driver.Execute("blank");
  const std::string products =
      fmt::format("{}\n{},1", *LoaderHelper::GetText(table), kMarkedProduct);
  driver.NewWorld();
  PerWorld<Assets>().Load(Bundle::FromBytes("marked.assetbundle", ZipBytes({{table, products}})));
  Launch();
  driver.Step();
  driver.Execute("payments buy");
}

PurchasingItem MarkedPackage() {
  return {kMarkedProduct,
          MyPackageHelper::BoostersToString({{MyConstHelper::kBoosterUndo, kMarkedUndos}})};
}

// The store answers each of these with a declined payment, which the witness hears of. One at a
// time and with no other purchase of the product started meanwhile, so that the package that the
// answer takes, the newest of the product, is this one unless a delivery took it first.
class Decliner {
 public:
  explicit Decliner(Witness& witness) : witness(witness) {
    OrvelPurchasingHelper::Get().failure_reason_changed.Add([this](PurchaseFailureReason why) {
      if (why == PurchaseFailureReason::kPaymentDeclined && declining) {
        this->witness.declined.at(*std::exchange(declining, std::nullopt)) = true;
      }
    });
  }

  bool IsDeclining() const { return declining.has_value(); }

  void Decline() {
    // The store delivers what is paid for already, rather than sell it again.
    const bool paid = std::ranges::count(StandInStore::OpenPurchases(), kMarkedProduct,
                                         &Purchase::product_id) > 0;
    const bool for_sale =
        OrvelPurchasingHelper::Get().GetProductMetadata(kMarkedProduct).has_value();
    if (declining || paid || !for_sale || witness.decline_count >= kMostDeclines) return;
    declining = witness.decline_count++;
    PurchasingItem package = MarkedPackage();
    package.identifier = kDeclinedPrefix + std::to_string(*declining);
    auto& store = PerWorld<StandInStore>();
    const auto answer = std::exchange(store.scripted_answer, StandInStore::kDeclineButton);
    OrvelPurchasingHelper::Get().OnPurchaseClicked(package);
    store.scripted_answer = answer;
  }

 private:
  Witness& witness;
  std::optional<int> declining;
};

// Leaves the marked reward on the server, and fetches it into the inbox as opening it would.
void MailMarkedReward(Driver& driver) {
  const JsonValue wilds = JsonValue().Set("boosterType", kMarkedBooster).Set("count", kMarkedWilds);
  const std::string code = JsonValue().Set("commoditys", JsonValue::Array{wilds}).Serialize();
  const JsonValue content = JsonValue().Set("description", kMarkedMail).Set("code", code);
  driver.Execute(fmt::format("mail {} {}", kMarkedMail, content.Serialize()));
  ServerMessageHelper::Get().ListReceiveMessage();
}

// Presses the button of a marked message's row, then collect in the box that opens. The row is
// made only for the button to fold away. The reward's own popup is left to the monkey.
void CollectMarkedReward(Driver& driver) {
  const std::vector<InboxMessageData> rows = InboxHelper::ServerMessages();
  const auto marked = std::ranges::find(rows, kMarkedMail, &InboxMessageData::description);
  if (marked == rows.end()) return;
  marked->buttons.front().on_click(*Instantiate("inbox_news_ui")->Get<InboxMessageUI>());
  driver.Settle();
  if (TopScreen().Name() == "message_box_scene")
    driver.Tap(CenterOf(FindNode("**/btn_green_long")));
}

void PlayUntilKilled(Driver& driver, Witness& witness, Platform::Random& random) {
  const auto reporter = RootNode().GetOrAdd<Reporter>();
  reporter->witness = &witness;
  reporter->microseconds = random.Range(0, 500);
  CommitTrap::microseconds = random.Range(0, 100);
  reporter->frames_left = random.Range(1, 1200);
  if (random.Value() < 0.5f) CommitTrap::commits_left = random.Range(1, 15);

  // Of the moves that end on a quiet hub.
  constexpr float kBuyShare = 0.3f;
  constexpr float kDeclineShare = 0.1f;
  constexpr float kCollectShare = 0.15f;
  // Into a purchase that is on its way, or a reward that is owed but not yet granted.
  const auto perhaps_kill_soon = [&] {
    if (random.Value() < 0.3f) reporter->frames_left = random.Range(1, 10);
  };

  MailMarkedReward(driver);
  Decliner decliner(witness);
  Monkey monkey(driver);
  while (true) {
    monkey.Move();
    const bool on_hub = TopScreen().Name() == "chapter_scene" && driver.BusyReason().empty();
    const float chance = random.Value();
    if (!on_hub || chance > kBuyShare + kDeclineShare + kCollectShare) continue;
    if (chance < kBuyShare) {
      if (decliner.IsDeclining()) continue;
      perhaps_kill_soon();
      OrvelPurchasingHelper::Get().OnPurchaseClicked(MarkedPackage());
    } else if (chance < kBuyShare + kDeclineShare) {
      // Mostly after the answer, before anything else is saved.
      reporter->frames_left = random.Range(1, 12);
      decliner.Decline();
    } else {
      CollectMarkedReward(driver);
      perhaps_kill_soon();
    }
  }
}

// --- The audit ---

// The preferences as the next start would read them, taken from a copy of the folder so that the
// folder under test stays as the kill left it: opening it would roll back its journal, and the
// game's own opening would also refresh its copy.
class StoredPreferences {
 public:
  explicit StoredPreferences(const fs::path& folder) {
    const Platform::TemporaryFolder scratch;
    const fs::path file = scratch.path() / kPreferencesFile;
    CopyIfThere(folder / kPreferencesFile, file);
    for (const char* side : Platform::PreferencesFile::kSideFiles) {
      CopyIfThere(folder / (kPreferencesFile + std::string(side)), file.string() + side);
    }
    if (!fs::exists(file)) return;
    Require(!Platform::PreferencesFile::Problem(file), "the saved data was damaged");
    // Read-write, so that a journal left by the kill is rolled back in the copy, as the next start
    // would roll it back in the folder: read-only, the file could not be read at all.
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const Platform::SqliteDatabase database(handle, sqlite3_close);
    const Platform::SqliteStatement rows =
        Platform::PrepareSql(handle, "SELECT key, value FROM preferences");
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
      values.emplace(Platform::TextAt(rows.get(), 0), Platform::TextAt(rows.get(), 1));
    }
  }

  bool HasKey(const std::string& key) const { return values.contains(key); }
  std::string GetString(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }

 private:
  static void CopyIfThere(const fs::path& from, const fs::path& to) {
    if (fs::exists(from)) fs::copy_file(from, to);
  }

  std::map<std::string, std::string> values;
};

JsonValue StoredSave(const fs::path& folder) {
  const StoredPreferences preferences(folder);
  const std::string key = GameDataHelper::kPlayData;
  Require(!preferences.HasKey(key + ".unreadable1"), "the game could not read the save");
  const std::optional<JsonValue> save = JsonValue::Parse(preferences.GetString(key));
  Require(save && save->IsObject(), "the save does not load");
  return *save;
}

// Every byte of the folder, to show that looking at it changed nothing.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> bytes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      bytes[entry.path().string()] = Platform::ReadFile(entry.path()).value_or("");
    }
  }
  return bytes;
}

// How many marks the booster held or owed makes, whatever else was won and spent.
std::int64_t MarksHeldOrOwed(const JsonValue& save, const char* booster, std::int64_t mark) {
  auto count = save["boosters"][booster]["number"].ToLong();
  for (const auto& [debt, boosters] : save["owed_rewards"].Members()) {
    for (const JsonValue& item : boosters.Items()) {
      if (item["booster"].AsText() == booster) count += item["number"].ToLong();
    }
  }
  return (count + mark / 2) / mark;
}

// How many marked messages the save counts as collected. Each may be collected only once.
int MarkedMailCollected(const JsonValue& save) {
  const JsonValue& inbox = save[kInbox];
  std::set<std::string> marked;
  for (const JsonValue& message : inbox["messages"].Items()) {
    if (message["Tag"].AsText() == kMarkedMail)
      marked.insert(message["MessageId"].AsText().value_or(""));
  }
  std::set<std::string> viewed;
  for (const JsonValue& id : inbox["viewed"].Items()) {
    Require(viewed.insert(id.AsText().value_or("")).second, "a message was collected twice");
  }
  return std::ranges::count_if(viewed, [&](const std::string& id) { return marked.contains(id); });
}

// A package of a declined purchase that is still waiting for the store's answer, or after a start
// that was left in peace, any package at all: that start delivered what was paid, and dropped the
// packages of what was not.
void RequireNoStalePackage(const fs::path& folder, const Witness& witness, bool settled) {
  const StoredPreferences preferences(folder);
  const std::string text =
      StringExtension::TryFromBase64(preferences.GetString("PurchasingData")).value_or("");
  // Nothing has been bought yet, or what was stored reads as nothing to the game too.
  const std::optional<JsonValue> pending = JsonValue::Parse(text);
  if (!pending) return;
  Require(!settled || (*pending)["packages"].Items().empty(), "a package outlived its purchase");
  for (const JsonValue& package : (*pending)["packages"].Items()) {
    const std::string identifier = package["identifier"].AsText().value_or("");
    if (!identifier.starts_with(kDeclinedPrefix)) continue;
    Require(!witness.declined.at(std::stoi(identifier.substr(std::strlen(kDeclinedPrefix)))),
            "the package of a declined purchase came back");
  }
}

// `settled` is for after a start that was left in peace.
void Audit(const fs::path& folder, Witness& witness, bool settled) {
  RequireNoStalePackage(folder, witness, settled);
  const JsonValue save = StoredSave(folder);
  Require(save[kSerial].AsInt() >= witness.stored, "a finished save was lost");

  const std::string ledger = Platform::ReadFile(folder / "stand_in_store.json").value_or("{}");
  const JsonValue open = JsonValue::Parse(ledger).value();
  for (const auto& [transaction, product] : open.Members()) witness.NotePayment(transaction);

  std::set<std::string> recorded;
  int marked = 0;
  for (const JsonValue& record : save["purchasing_stores"].Items()) {
    Require(recorded.insert(*record["transaction"].AsText()).second,
            "a purchase is recorded twice");
    marked += record["id"].AsText() == kMarkedProduct;
  }
  const std::set<std::string> paid = witness.Payments();
  Require(std::ranges::includes(paid, recorded), "a purchase was recorded but never paid for");
  for (const std::string& transaction : paid) {
    Require(recorded.contains(transaction) || (!settled && open.Find(transaction)),
            "a payment was lost");
  }
  const std::int64_t granted = MarksHeldOrOwed(save, MyConstHelper::kBoosterUndo, kMarkedUndos);
  Require(granted == marked,
          fmt::format("{} packages were granted for {} bought", granted, marked));
  const std::int64_t given = MarksHeldOrOwed(save, kMarkedBooster, kMarkedWilds);
  const int collected = MarkedMailCollected(save);
  Require(given == collected,
          fmt::format("{} support rewards were granted for {} collected", given, collected));
  Require(!settled || open.Members().empty(), "the store still waits for a confirmation");
  Require(!settled || save["owed_rewards"].Members().empty(), "a reward is still owed");
}

// --- The parent ---

// Gives the status of a new process that opens a driver on that folder and then does `play`.
int Live(const fs::path& folder, uint64_t seed, const std::function<void(Driver&)>& play) {
  std::fflush(nullptr);
  const pid_t child = fork();
  Require(child >= 0, "cannot start a process");
  if (child == 0) {
    try {
      Driver driver({.data_dir = folder, .seed = seed});
      play(driver);
      std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      std::_Exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// The same in one life of the killing rounds: a marked product on sale, and kills in commits.
int Live(const fs::path& folder, int life, uint64_t seed,
         const std::function<void(Driver&)>& play) {
  return Live(folder, seed, [&](Driver& driver) {
    try {
      sqlite3_auto_extension(reinterpret_cast<void (*)()>(&CommitTrap::Install));
      driver.frames().SetSteady(1.0 / 15);
      driver.Execute(fmt::format("clock {}", life * 200));
      StartWithMarkedProduct(driver);
      play(driver);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("life {}: {}", life, error.what()));
    }
  });
}

void KillOnOneFolder(int kills, std::string_view first_save, Platform::Random& random) {
  const Platform::TemporaryFolder scratch;
  const fs::path& folder = scratch.path();
  void* memory =
      mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Witness& witness = *new (memory) Witness{};

  const auto prepare = [&](Driver& driver) {
    driver.Execute(fmt::format("include \"{}/soak/{}.steps\"", PLAY_FOLDER, first_save));
    driver.Execute("save");
  };
  Require(Live(folder, 0, random.Bits(), prepare) == 0, "the first save was not made");
  int in_mid_write = 0;
  int with_open_payment = 0;
  int with_reward_owed = 0;
  for (int life = 1; life <= kills; ++life) {
    const auto play = [&](Driver& driver) { PlayUntilKilled(driver, witness, random); };
    const int status = Live(folder, life, random.Bits(), play);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game failed by itself");
    in_mid_write += fs::exists(folder / "preferences.sqlite-journal");
    with_open_payment += Platform::ReadFile(folder / "stand_in_store.json").value_or("{}") != "{}";
    const auto before_audit = FolderBytes(folder);
    with_reward_owed += !StoredSave(folder)["owed_rewards"].Members().empty();
    Audit(folder, witness, false);
    Require(FolderBytes(folder) == before_audit, "the audit changed the folder");
  }
  const auto rest = [](Driver& driver) { driver.RunFor(20); };
  Require(Live(folder, kills + 1, random.Bits(), rest) == 0, "the last start failed");
  Audit(folder, witness, true);
  fmt::print(
      "{} save: {} kills, {} in mid-write, {} with a payment open, {} with a reward owed; {} "
      "payments, {} declined, {} support rewards collected\n",
      first_save, kills, in_mid_write, with_open_payment, with_reward_owed,
      witness.payment_count.load(),
      std::ranges::count_if(witness.declined, [](const auto& heard) { return heard.load(); }),
      MarkedMailCollected(StoredSave(folder)));
  munmap(memory, sizeof(Witness));
}

// --- Each kind of grant or spend, killed a second after it ---

// How to come to the grant or spend, from a new data folder; the action itself; and the groups of
// the save document that record the finished action besides the boosters. Scripts are those of
// tests/play, one command a line.
struct GrantKind {
  const char* name;
  std::string prepare;
  std::string act;
  std::vector<const char*> records;
};

constexpr const char* kOnTheHub = "include mid_campaign.steps\nuntil chapter_scene\n";
constexpr const char* kRipeCrops =
    "include mid_campaign.steps\nuntil chapter_scene\ninclude farm/ripen.steps\nsave\n";
constexpr const char* kWheelFilled =
    "include mid_campaign.steps\nset /play_wheels/number 20\nsave\nrestart\nuntil wheel_scene\n";

const std::string kAfterLuckyWheel =
    std::string(kWheelFilled) + "tap **/btn_spin\ncollect-wheel\nuntil wheel_gold_scene\n";

const std::vector<GrantKind> kGrantKinds = {
    {"harvest",
     kRipeCrops,
     "tap **/harvest_btn\nuntil harvest_scene\ntap **/btn_green_normal\nuntil chapter_scene",
     {"harvst_group"}},
    {"harvest by advert",
     kRipeCrops,
     "tap **/harvest_btn\nuntil harvest_scene\nadverts watch\ntap **/btn_blue_normal\n"
     "until chapter_scene",
     {"harvst_group"}},
    {"lucky wheel", kWheelFilled, "tap **/btn_spin\ncollect-wheel", {"play_wheels"}},
    {"gold wheel",
     kAfterLuckyWheel,
     "payments buy\ntap **/btn_spin\ncollect-wheel",
     {"play_wheels", "purchasing_stores", "paid_spins"}},
    {"dice",
     "include farm/dice_opens.steps\ntap **/play_btn\nuntil play_scene\n",
     "carry-on dice_reward_scene\ntap 0 0\nuntil dice_scene",
     {"_______dice_group"}},
    {"purchase",
     "include mid_campaign.steps\ninclude services/start_purchase.steps\n",
     "tap **/buy_btn\nuntil booster_get_scene\ntap **/btn_green_long\nuntil store_scene",
     {"purchasing_stores"}},
    {"daily bonus",
     "include mid_campaign.steps\n"
     R"(set /daily_bonus {"daily": "2024-05-14T00:00:00", "number": 0, "reward_number": 1})"
     "\nsave\n",
     "include liveops/collect_daily.steps",
     {"daily_bonus"}},
    {"inbox reward",
     "include mid_campaign.steps\nuntil chapter_scene\n"
     R"(mail "" {"title": "Sorry!", "description": "Some coins.", "code": "{\"commoditys\": )"
     R"([{\"boosterType\": \"booster_coins\", \"count\": 500}]}"})"
     "\ntap **/setting_btn\ninclude inbox/view_message.steps\nuntil message_box_scene\n",
     "tap **/btn_green_long\nuntil booster_get_scene\ntap **/btn_green_long",
     {kInbox}},
    {"chapter reward",
     "include flow/finished_chapter.steps\nuntil booster_reward_scene\n",
     "tap **/reward_button",
     {"play_chapters", "play_chapter"}},
    {"slot spin",
     "include mid_campaign.steps\nclock 1440\nrestart\n",
     "include slots/join.steps",
     {"_______slot_match"}},
    {"level entry", kOnTheHub, "tap **/play_btn\nuntil play_scene", {}},
    {"level booster",
     "include mid_campaign.steps\nset /boosters/booster_wild/number 3\nsave\nuntil chapter_scene\n"
     "tap **/play_btn\nuntil play_scene\nsettle\n",
     "tap **/wild_btn",
     {}},
};

// Long enough for any later save point that the game had in mind to be reached.
constexpr double kSecondsAfterGrant = 1;
constexpr size_t kMostHoldingsBytes = 1 << 20;

// What the player has of each booster, held or owed, and the records of the kind.
JsonValue Holdings(const JsonValue& save, const GrantKind& kind) {
  JsonValue boosters = JsonValue::Object();
  for (const auto& [booster, held] : save["boosters"].Members()) {
    boosters.Set(booster, held["number"].ToLong());
  }
  for (const auto& [debt, owed] : save["owed_rewards"].Members()) {
    for (const JsonValue& item : owed.Items()) {
      const std::string booster = item["booster"].AsText().value_or("");
      boosters.Set(booster, boosters[booster].ToLong() + item["number"].ToLong());
    }
  }
  JsonValue holdings = JsonValue().Set("boosters", std::move(boosters));
  for (const char* record : kind.records) holdings.Set(record, save[record]);
  return holdings;
}

// Names what differs between what the player had when the game died and what the folder holds.
std::string Differences(const JsonValue& had, const JsonValue& stored) {
  std::string differences;
  for (const auto& [group, value] : had.Members()) {
    const auto add = [&](const std::string& name, const JsonValue& was, const JsonValue& is) {
      if (was.Serialize() != is.Serialize()) {
        differences +=
            fmt::format("\n  {}: had {}, stored {}", name, was.Serialize(), is.Serialize());
      }
    };
    if (group != "boosters") {
      add(group, value, stored[group]);
      continue;
    }
    for (const auto& [booster, count] : value.Members()) {
      add(booster, count, stored[group][booster]);
    }
  }
  return differences;
}

// Plays the kind's script in a life that is killed a second later, and tells whether the folder
// then holds all that the player had.
bool KillAfterGrant(const GrantKind& kind, uint64_t seed) {
  const Platform::TemporaryFolder scratch;
  auto* had = static_cast<char*>(
      mmap(nullptr, kMostHoldingsBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const int status = Live(scratch.path(), seed, [&](Driver& driver) {
    const auto run = [&](const std::string& lines) {
      std::istringstream script(lines);
      driver.RunScript(script, fs::path(PLAY_FOLDER) / kind.name);
    };
    const auto holdings = [&] {
      return Holdings(JsonValue::Parse(GameDataHelper::Get().TOString()).value(), kind);
    };
    driver.StartGame();
    run(kind.prepare);
    const std::string before = holdings().Serialize();
    run(kind.act);
    driver.RunFor(kSecondsAfterGrant);
    const std::string text = holdings().Serialize();
    Require(text != before, "the script granted nothing");
    Require(text.size() < kMostHoldingsBytes, "the holdings are too large");
    std::ranges::copy(text, had);
    raise(SIGKILL);
  });
  const std::string text(had);
  munmap(had, kMostHoldingsBytes);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    fmt::print("{}: the script failed\n", kind.name);
    return false;
  }
  const std::string differences =
      Differences(JsonValue::Parse(text).value(), Holdings(StoredSave(scratch.path()), kind));
  fmt::print("{}: {}\n", kind.name, differences.empty() ? "kept" : "lost" + differences);
  return differences.empty();
}

// Gives the number of kinds whose grant was lost, of those named or, when none are, of all.
int KillAfterEachGrant(const std::vector<std::string>& names, uint64_t seed) {
  int lost = 0;
  for (const GrantKind& kind : kGrantKinds) {
    if (names.empty() || std::ranges::count(names, kind.name) > 0) {
      lost += !KillAfterGrant(kind, seed);
    }
  }
  return lost;
}

}  // namespace
}  // namespace Drive

int main(int argc, char** argv) try {
  if (argc > 1 && std::string_view(argv[1]) == "grants") {
    return Drive::KillAfterEachGrant({argv + 2, argv + argc}, 1) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  constexpr std::array kSaves{"middle", "late", "new"};
  Platform::Random random(argc > 2 ? std::stoi(argv[2]) : 1);
  int left = argc > 1 ? std::stoi(argv[1]) : Drive::kLivesPerFolder;
  for (size_t round = 0; left > 0; ++round, left -= Drive::kLivesPerFolder) {
    Drive::KillOnOneFolder(std::min(left, Drive::kLivesPerFolder), kSaves[round % kSaves.size()],
                           random);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "kill_test: {}\n", error.what());
  return EXIT_FAILURE;
}
