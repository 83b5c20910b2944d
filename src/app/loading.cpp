#include "app/loading.h"

#include "engine/services/store.h"
#include "engine/video/resources.h"
#include "meta/achievement_popup.h"
#include "meta/language_selection.h"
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
    keepAchievementPopup();
    restoreLanguage();
    // A retry that was cut short by a kill has lost its level.
    if (store().getBool(keys::kFromRetry)) store().setBool(keys::kFromRetry, false);
}

}  // namespace parvola
