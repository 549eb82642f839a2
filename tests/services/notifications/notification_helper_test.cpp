/*
 * Checks which reminders are scheduled when the player leaves, and when they are due. Minimising
 * the window plans them and restoring it clears them, while tournaments and harvests are also
 * planned directly. Minutes turns the schedule into distances from the current time, picked out by
 * localized title.
 */
#include "services/notifications/notification_helper.h"

#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"
#include "services/stand_ins/stand_in_notifications.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class RemindersTest : public ContentTest {
 protected:
  RemindersTest() { NotificationHelper::Get().Initialize(); }

  // How many minutes from now each reminder about that subject is due.
  std::vector<long> Minutes(const std::string& subject) {
    std::vector<long> minutes;
    for (const Notification& reminder : StandInNotifications::Scheduled()) {
      if (reminder.title != Localize("title_notification_" + subject)) continue;
      // Rounded, since the frames that ran after the planning have moved the clock a little.
      minutes.push_back(std::lround((reminder.fire_time - host.clock().Now()).TotalMinutes()));
    }
    return minutes;
  }
  void Leave() {
    host.window().Minimise();
    Step();
  }
};

TEST_F(RemindersTest, ArePlannedOnceWhileTheGameIsAwayUnlessSwitchedOff) {
  Leave();
  ASSERT_EQ(Minutes("daily").size(), 29);
  EXPECT_EQ(Minutes("daily").front(), 24 * 60 + 40);  // it is noon, and today's is skipped
  EXPECT_EQ(Minutes("harvest"), std::vector<long>{60});
  host.window().Restore();
  Step();
  EXPECT_TRUE(StandInNotifications::Scheduled().empty());

  Leave();
  loop->Quit();
  Restart();
  // Leaving had planned them already, so quitting must not add a second set. The schedule outlives
  // the restart.
  EXPECT_EQ(Minutes("daily").size(), 29);

  NotificationHelper::Get().Initialize();
  NotificationHelper::SetNotificationable(false);
  loop->Quit();
  EXPECT_TRUE(StandInNotifications::Scheduled().empty());
}

TEST_F(RemindersTest, OfATournamentAreOnlyThoseThatLieAhead) {
  const DateTime now = MySystemHelper::UtcNow();
  NotificationHelper::RemindOfTournament(now.AddHours(-1), now.AddHours(6));
  EXPECT_EQ(Minutes("start_slots"), std::vector<long>());
  // Deadline reminders lie 12, 8 and 4 hours before the end. With 6 hours left just the last is
  // still ahead, at 360 - 240 = 120 minutes; with 13 hours left all three are.
  EXPECT_EQ(Minutes("deadline_slots"), std::vector<long>{120});

  NotificationHelper::CleanNotification();
  NotificationHelper::RemindOfTournament(now.AddMinutes(10), now.AddHours(13));
  EXPECT_EQ(Minutes("start_slots"), std::vector<long>{11});
  EXPECT_EQ(Minutes("deadline_slots"), (std::vector<long>{540, 300, 60}));
}

TEST_F(RemindersTest, OfAHarvestThatIsReadyComeAfterFortySeconds) {
  NotificationHelper::RemindOfHarvest({});
  // No frame runs between the call and this check, so the times can be compared exactly.
  EXPECT_EQ(StandInNotifications::Scheduled().at(0).fire_time, host.clock().Now().AddSeconds(40));
}

}  // namespace
}  // namespace Quindle
