// Says which service answers to each interface of services/device/. A port replaces this folder.

#include "services/stand_ins/stand_in_adverts.h"
#include "services/stand_ins/stand_in_analytics.h"
#include "services/stand_ins/stand_in_notifications.h"
#include "services/stand_ins/stand_in_social.h"
#include "services/stand_ins/stand_in_store.h"

namespace Quindle {

AdvertService& AdvertService::Get() { return PerWorld<StandInAdverts>(); }
AnalyticsService& AnalyticsService::Get() { return PerWorld<StandInAnalytics>(); }
NotificationService& NotificationService::Get() { return PerWorld<StandInNotifications>(); }
SocialService& SocialService::Get() { return PerWorld<StandInSocial>(); }
StoreService& StoreService::Get() { return PerWorld<StandInStore>(); }

}  // namespace Quindle
