/*
 * Follows purchases from the click through payment and grant to the store's confirmation, with
 * crashes and failures at each stage. The package is noted in PurchasingData before payment, and
 * the store keeps a paid purchase open until a handler has claimed it. After a restart the two are
 * matched again, so that a payment is granted once and an unpaid click is forgotten.
 */
#include "data/game_data_helper.h"
#include "data/my_statistics_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "services/purchases/purchasing_data.h"
#include "services/stand_ins/stand_in_store.h"
#include "services/stand_ins/system_sheet.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class PurchasesTest : public ContentTest {
 protected:
  PurchasesTest() {
    // " small " is trimmed, and the rows without an id are dropped. "small" and "sale" share a
    // price, which GetPrices lists once.
    UseFiles(
        {{"orvel_purchasing_config.csv", "id,price\nbig,4.99\n small ,0.99\n,3\nsale,0.99\n\n"}});
    Start();
  }

  static OrvelPurchasingHelper& Shop() { return OrvelPurchasingHelper::Get(); }
  static int Granted(std::string_view package) { return MyStatisticsHelper::GetNumber(package); }

  // Counts each package under its own name, and leaves "spin" to somebody else.
  static bool Count(const std::string&, const PurchasingItem& item) {
    if (item.package == "spin") return false;
    MyStatisticsHelper::AppendNumber(item.package);
    GameDataHelper::Get().Save();
    return true;
  }

  void Start() {
    Shop().on_purchasing.Add([this] { ++busy; });
    Shop().on_purchased.Add([this] { --busy; });
    Shop().failure_reason_changed.Add([this](auto reason) { failures.push_back(reason); });
    // The handler is added before Initialize, because payments held from an earlier run are
    // delivered during the start.
    Shop().Append(Shop(), Count);
    Shop().Initialize();
    RunFor(1);
  }
  void CrashAndStart() {
    Restart();
    Start();
  }
  void Buy(const PurchasingItem& item, const char* button = StandInStore::kBuyButton) {
    // The answer has to be set before the click. Calling OnPurchaseClicked without one leaves the
    // store's sheet open, as for a player who has not decided.
    PerWorld<StandInStore>().scripted_answer = button;
    Shop().OnPurchaseClicked(item);
  }

  // Zero means that each purchase begun was also ended. It is not reset by a restart, so a crash
  // during a purchase leaves it above zero.
  int busy = 0;
  std::vector<PurchaseFailureReason> failures;
};

TEST_F(PurchasesTest, KnowsItsPricesAndSellsNothingWhileTheStoreIsNotReady) {
  EXPECT_EQ(Shop().GetPrices(), (std::vector{0.99f, 4.99f}));
  EXPECT_EQ(Shop().GetPrice("unknown"), 0);
  EXPECT_EQ(Shop().GetLocalizedPrice("small"), "$0.99");
  EXPECT_EQ(Shop().GetCountryCode(), "USD");

  Restart();
  PerWorld<StandInStore>().available = false;
  Start();
  EXPECT_EQ(Shop().GetLocalizedPrice("small"), "Loading…");
  EXPECT_EQ(Shop().GetCountryCode(), "Unknow");
  Buy({"small", "coins"});
  EXPECT_EQ(busy, 0);
  EXPECT_TRUE(PurchasingData::Get().packages.empty());
}

TEST_F(PurchasesTest, IsGrantedOnceWhicheverStageTheGameDiesIn) {
  Shop().OnPurchaseClicked({"small", "unpaid"});  // dies on the store's sheet
  CrashAndStart();

  // Paid, then granted, then confirmed: each stage lasts six frames.
  int bought = 0;
  // Steps of three frames hit each six-frame stage twice, from 0 to 15. Each pass buys once, so
  // the total must grow by exactly one wherever the crash falls.
  for (int frames = 0; frames < 18; frames += 3) {
    Buy({"small", "coins"});
    Step(frames);
    CrashAndStart();
    ASSERT_EQ(Granted("coins"), ++bought);
    ASSERT_TRUE(StandInStore::OpenPurchases().empty());
  }
  EXPECT_EQ(Granted("unpaid"), 0);
}

TEST_F(PurchasesTest, AStartKeepsOnlyThePackagesOfPaymentsThatTheStoreHolds) {
  const auto packages = [] {
    std::vector<std::string> held;
    for (const PurchasingItem& item : PurchasingData::Get().packages) held.push_back(item.package);
    return held;
  };
  // Each death on the store's sheet would leave one more.
  for (const char* product : {"small", "small", "big"}) {
    Shop().OnPurchaseClicked({product, "unpaid"});
    CrashAndStart();
    ASSERT_EQ(packages(), std::vector<std::string>());
  }
  // Paid and not yet delivered, after sheets left open for it and for another product.
  Shop().OnPurchaseClicked({"big", "unpaid"});
  Shop().OnPurchaseClicked({"small", "unpaid"});
  // Both "small" clicks are on record, but the payment belongs to the later one, so the start must
  // grant "paid" and drop the two others.
  Buy({"small", "paid"});
  Restart();
  EXPECT_EQ(packages(), (std::vector<std::string>{"unpaid", "unpaid", "paid"}));
  Start();
  EXPECT_EQ(Granted("paid"), 1);
  EXPECT_EQ(packages(), std::vector<std::string>());
  EXPECT_EQ(Granted("unpaid"), 0);
}

TEST_F(PurchasesTest, EveryFailureEndsThePurchaseAndLeavesNothingBehind) {
  using enum PurchaseFailureReason;
  Buy({"small", "coins"}, SystemSheet::kCloseButton);
  RunFor(1);
  Buy({"small", "coins"}, StandInStore::kDeclineButton);
  RunFor(1);
  Buy({"unlisted", "coins"});
  RunFor(1);
  // The package cannot be noted, so the purchase fails before any payment: the store must hold
  // nothing afterwards.
  host.memory_preferences().SetFailing(true);
  Buy({"small", "coins"});
  RunFor(1);
  EXPECT_EQ(failures,
            (std::vector{kUserCancelled, kPaymentDeclined, kProductUnavailable, kUnknown}));
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(Granted("coins"), 0);
  EXPECT_TRUE(PurchasingData::Get().packages.empty());
  EXPECT_TRUE(StandInStore::OpenPurchases().empty());
}

TEST_F(PurchasesTest, WhatCouldNotBeSavedIsDeliveredAgain) {
  Buy({"small", "coins"});
  // Fails after the click, so the package is on record but the grant cannot be saved. The purchase
  // therefore stays open, and the next start delivers it again.
  host.memory_preferences().SetFailing(true);
  RunFor(1);
  host.memory_preferences().SetFailing(false);
  CrashAndStart();
  EXPECT_EQ(Granted("coins"), 1);
}

TEST_F(PurchasesTest, ADeliveryThatNobodyTakesWaitsForItsHandler) {
  Buy({"big", "spin"});
  RunFor(1);
  CrashAndStart();
  EXPECT_EQ(StandInStore::OpenPurchases().size(), 1);
  ASSERT_EQ(Shop().UnclaimedPackages().size(), 1);

  const Object wheel;
  int spins = 0;
  // Accepts whatever it is offered, and `wheel` is the key by which it is removed later. Adding it
  // is enough to have the waiting purchase delivered, without a restart.
  Shop().Insert(wheel, [&](const std::string&, const PurchasingItem&) { return ++spins > 0; });
  RunFor(1);
  EXPECT_EQ(spins, 1);
  EXPECT_TRUE(StandInStore::OpenPurchases().empty());

  // It is in front now, until it is removed.
  Buy({"small", "coins"});
  RunFor(1);
  Shop().Remove(wheel);
  Buy({"small", "coins"});
  RunFor(1);
  // The second spin is the first "coins" purchase, taken by the handler in front. After Remove the
  // next one reaches Count, so "coins" is granted once.
  EXPECT_EQ(spins, 2);
  EXPECT_EQ(Granted("coins"), 1);
}

}  // namespace
}  // namespace Quindle
