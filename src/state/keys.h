#pragma once

#include <fmt/core.h>

#include <string>

/// The spelling of every saved key. Players' saves depend on it, misspellings and all.
namespace parvola::keys {

using Key = std::string;

// The installation.
constexpr auto kFirstInstall = "FirstInstall";
/// The column of the translation table that the player picked last.
constexpr auto kLanguage = "WhichLanguageSelected";
constexpr auto kFromRetry = "isFromRetry";
/// Whether a level is on screen, for the screens that differ inside one.
constexpr auto kPlayAreaRunning = "isPlayAreaRunning";
constexpr auto kInPlayArea = "isPlayArea";
inline Key shopSeeded(int shop) { return fmt::format("INIT_SHOP_{}", shop); }

// The shops that have been opened, by stars or by diamonds; by the shop's number minus one.
inline Key shopOpened(int index) { return fmt::format("VendrelOpen{}", index); }

// The wallet.
constexpr auto kCoins = "GameCoin";
constexpr auto kDiamonds = "GameDiamond";
constexpr auto kTools = "GameTools";

// The free-tools clock.
constexpr auto kToolsClockHour = "GlobalTimerSavedHour";
constexpr auto kToolsClockMinute = "GlobalTimerSavedMin";
constexpr auto kToolsClockSecond = "GlobalTimerSavedSec";
constexpr auto kToolsMinutesLeft = "GlobalSavedMin";
constexpr auto kToolsSecondsLeft = "GlobalSavedSec";
constexpr auto kToolsClockRunning = "isClockRunning";
/// Beside the time of day above, which cannot tell one day from the next: the moment of the save, in seconds
/// since 1970, and the seconds that the countdown still had to run then.
constexpr auto kToolsClockSavedAt = "GlobalTimerSavedMoment";
constexpr auto kToolsClockSecondsToGo = "GlobalTimerSecondsToGo";

// The level played last.
constexpr auto kTargetCustomers = "_CurrentLevelTargetCustomer";
constexpr auto kServedCustomers = "_CurrentLevelServedCustomer";
constexpr auto kLevelCoins = "_CurrentLevelGetCoin";
constexpr auto kLevelTips = "_CurrentLevelGetTips";
constexpr auto kLevelStars = "_CurrentLevelGetStar";
constexpr auto kMinutesLeft = "Level_Remaining_Min";
constexpr auto kSecondsLeft = "Level_Remaining_Sec";
constexpr auto kGoalTextOnSuccess = "TaskPerformActivityChallengeSuccess";
constexpr auto kGoalTextOnFail = "TaskPerformActivityChallengeFail";
inline Key starCoins(int star) { return fmt::format("_CurrentLevelGetStar{}Coin", star); }

// Rewards that a level gives only once.
inline Key diamondGiven(int shop, int level) { return fmt::format("_CurrentLevelDiamondStatus{}{}", shop, level); }
inline Key videoUsed(int shop, int level) { return fmt::format("_CurrentLevelVideoStatus{}{}", shop, level); }
/// The reward flag of the double-coins video, which the host sets once the video has been watched. Apart from
/// `videoUsed`, whose family it would otherwise share, and with a separator, so that no two levels meet in one key.
inline Key doubleRewardVideo(int shop, int level) { return fmt::format("DoubleRewardVideo{}_{}", shop, level); }

// The boosts that a level's top panel spends.
constexpr auto kMusicBoosts = "UpgradeMusic";
constexpr auto kTimeBoosts = "UpgradeTime";

// Power-ups.
inline Key powerUpActive(int kind) { return fmt::format("Level_PowerUp_{}", kind); }
inline Key powerUpStock(int kind) { return fmt::format("PowerUpPopup_{}", kind); }
/// The reward flag of the video that fills the first power-up slot, or unlocks an upgrade.
constexpr auto kItemVideo = "Item1";

// Achievements and daily challenges.
constexpr auto kChallengeDrawDay = "ChangeDailyChallenge";
inline Key achievementCount(int shop, int row) { return fmt::format("AchivementValues{}{}", shop, row); }
/// By the row's place in the list, which counts from the last row of the table.
inline Key achievementClaimed(int shop, int position) {
    return fmt::format("IsAchivementCompleted{}{}", shop, position);
}
/// Whether the current shop has no achievement that is complete and not yet claimed, under each number that the
/// hub's badge reads.
inline Key achievementsCollected(int number) { return fmt::format("isAchivCollect_{}", number); }
inline Key achievementBannerShown(int index) { return fmt::format("isAchiveUnlock {}", index); }
inline Key challengeCount(int type) { return fmt::format("Archiement_{}_Count", type + 1); }
inline Key servesOfCustomer(int customerType) { return fmt::format("Archiement_3_{}_Count", customerType); }
inline Key dailyChallenge(int slot) { return fmt::format("DailyChallenge{}", slot); }
inline Key challengeClaimed(int slot) { return fmt::format("FirstTimeComplet{}", slot); }
/// Beside the day of the month of the last draw: its date, in days since 1970 (state/calendar.h).
constexpr auto kChallengeDrawDate = "ChangeDailyChallengeDate";

// The daily reward: the day of the month of the last visit that tested it, its date in days since 1970, and whether
// the first visit ever has passed. The daily reward and the surprise gift share one video reward flag.
// Saves of earlier versions may also hold "ChangeDailyRewardDateSetAside" and "ChangeDailyChallengeDateSetAside",
// dates that a wrong clock had kept; nothing reads them any more.
constexpr auto kDailyRewardDay = "ChangeDailyReward";
constexpr auto kDailyRewardDate = "ChangeDailyRewardDate";
constexpr auto kDailyRewardEnabled = "IsEnabledDailyReward";
constexpr auto kGiftVideo = "Item3";

// The prompts. `shop` counts from 0.
inline Key rateUsOffered(int shop, int level) { return fmt::format("Rateus{}{}", shop, level); }
constexpr auto kUserRatingDone = "UserRatingDone";

// Read, but never written.
constexpr auto kLevelsPlayed = "LevelPlayedCount";
constexpr auto kGlobalCombos = "ACT_3_Combo_GlobalCount";
inline Key globalPowerUpCount(int kind) { return fmt::format("Level_PowerUp_GlobalCount_{}", kind); }
inline Key starsBeforeLevel(int level) { return fmt::format("HowManyStarGetInLevel{}", level); }

// A shop's configuration.
inline Key currentLevel(int shop) { return fmt::format("SHOP_{}_CURRENTLEVEL", shop); }
inline Key stars(int shop, int level) { return fmt::format("SHOP_{}_STARS_AT_LEVEL_{}", shop, level); }
inline Key unlockLevel(int shop, int item) { return fmt::format("SHOP_{}_ITEM_{}_UNLOCKED_AT_LEVEL", shop, item); }
inline Key walkthroughDone(int shop, int level) {
    return fmt::format("SHOP_{}_WALKTHROUGH_COMPLETED_AT_LEVEL_{}", shop, level);
}
inline Key customers(int shop, int level) { return fmt::format("SHOP_{}_NUMBEROFCUSTOMER_AT_LEVEL_{}", shop, level); }
inline Key minutes(int shop, int level) { return fmt::format("SHOP_{}_MINUTES_AT_LEVEL_{}", shop, level); }
inline Key seconds(int shop, int level) { return fmt::format("SHOP_{}_SECONDS_AT_LEVEL_{}", shop, level); }

// The store's watch-ad cards and the cool-down that they share, which outlives the store.
constexpr auto kStoreVideoReward = "Item2";
constexpr auto kStoreCoolDownRunning = "isClockRunningShop";
constexpr auto kStoreCoolDownMonth = "ShopGlobalTimerSavedMonth";
constexpr auto kStoreCoolDownDay = "ShopGlobalTimerSavedMonthOfTheDay";
constexpr auto kStoreCoolDownHour = "ShopGlobalTimerSavedHour";
constexpr auto kStoreCoolDownMinute = "ShopGlobalTimerSavedMin";
constexpr auto kStoreCoolDownSecond = "ShopGlobalTimerSavedSec";
constexpr auto kStoreMinutesShown = "ShopGlobalSavedMin";
constexpr auto kStoreSecondsShown = "ShopGlobalSavedSec";

/// The keys of one item's upgrade record.
struct Upgrade {
    int shop = 0;
    int item = 0;

    Key unlockText() const { return named("UpgradeUnlockText"); }
    Key info() const { return named("UpgradeInfo"); }
    Key owned() const { return named("UpgradeStatus"); }
    Key bought() const { return named("IsUpgradeProfitOrSpeed"); }
    Key level() const { return named("UpgradeLevel"); }
    Key price() const { return named("UpgradeCoin"); }
    Key picture() const { return named("UpgradeItemImageName"); }
    Key bonusKind() const { return named("UpgradeProfitOrSpeed"); }
    Key isNew() const { return named("Upgrdenewitem"); }
    Key bonusPercentage() const { return named("UpgradeProfitOrSpeedPercantage"); }

private:
    Key named(const char* name) const { return fmt::format("{}{}{}", name, shop, item); }
};

}  // namespace parvola::keys
