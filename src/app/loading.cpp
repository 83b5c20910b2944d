#include "app/loading.h"

#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "engine/video/resources.h"
#include "meta/achievement_popup.h"
#include "meta/language_selection.h"
#include "state/calendar.h"
#include "state/first_run.h"
#include "state/keys.h"
#include "state/progress.h"
#include "state/tools_clock.h"

namespace parvola {

void LoadFirstTimeAllData() {
    saveToolsClock();
    grantStartingWallet();
    resources().loadSpriteFrames("CommonForPopup1.plist");
    InitShop4();
    InitShop1();
    InitShop2();
    InitShop3();
    resetAllValuesWhenGameInstall();
    // The shop selection asks about the daily reward's day; a save that kept no date for it learns one now, at its
    // first start, as the draw's does.
    putKeptDayRight(localTime(), kDailyRewardDays);
    keepAchievementPopup();
    restoreLanguage();
    // A retry that was cut short by a kill has lost its level.
    if (store().getBool(keys::kFromRetry)) store().setBool(keys::kFromRetry, false);
}

}  // namespace parvola
