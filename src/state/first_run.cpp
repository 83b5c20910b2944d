/*
 * Writes the first contents of a save: the wallet once per installation, and the levels, items and
 * walkthrough flags once per shop. Each part first passes `isFirstTime`, which sets a flag in the
 * store, so later calls change nothing. The shop tables supply the values, and `ShopConfig` writes
 * them under the shop's own keys.
 */
#include "state/first_run.h"

#include "engine/services/store.h"
#include "state/keys.h"
#include "state/progress.h"
#include "state/shop_config.h"
#include "state/shop_tables.h"

namespace parvola {
namespace {

constexpr int kStartingCoins = 1000;
constexpr int kStartingDiamonds = 50;
constexpr int kStartingTools = 100;

constexpr int kItemPrice = 40;
constexpr int kSpeedBonus = 1;
constexpr float kBonusPercentage = 20;

/// The guard and what it guards are saved in one transaction, so a kill cannot part them.
bool isFirstTime(const std::string& guard) {
    if (store().getBool(guard)) return false;
    // Set before the caller has seeded anything, so a caller that gets true has to do its work
    // then: the next call returns false.
    store().setBool(guard, true);
    return true;
}

void seedItem(const ShopConfig& config, const ItemRow& row) {
    config.setUpgradeInfo({.item = row.item,
                           .level = row.level,
                           .unlockText = row.unlockText,
                           .info = row.info,
                           .price = kItemPrice,
                           .picture = row.picture,
                           .profitOrSpeed = kSpeedBonus,
                           .percentage = kBonusPercentage,
                           .isNew = row.offer == Offer::Free});
    // Has to follow `setUpgradeInfo`, which writes the item as not owned and would undo this.
    if (row.level == 1) config.InitiallyUnlockItems(row.item);
    config.SetUnlockedItemLevel(row.item, row.unlockLevel);
}

void seedShop(const ShopConfig& config) {
    const int shop = config.number();
    // A shop that is already seeded returns here, before the current shop is changed.
    if (!isFirstTime(keys::shopSeeded(shop))) return;

    // `reachLevel` works on the current shop, so this must come first, or level 1 would be opened
    // in another shop.
    globals.WHICHPARVOLA = shop;
    // Besides storing level 1, this adds one to each of the shop's level achievement rows.
    reachLevel(1);
    for (const ItemRow& row : shopTable(shop).items) seedItem(config, row);
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto [customers, time] = levelRow(shop, level);
        config.SetNumberOfCustomerAtLevel(level, customers);
        config.SetTimeAtLevel(level, time.minutes, time.seconds);
    }
    // Marked as completed from the start, since these levels have no walkthrough to play.
    for (const int level : shopTable(shop).levelsWithoutWalkthrough) config.SetWalkThroughStatusAtLevel(level, true);
}

}  // namespace

void grantStartingWallet() {
    if (!isFirstTime(keys::kFirstInstall)) return;
    store().setInt(keys::kCoins, kStartingCoins);
    store().setInt(keys::kDiamonds, kStartingDiamonds);
    store().setInt(keys::kTools, kStartingTools);
    for (const auto* key : {keys::kToolsClockHour, keys::kToolsClockMinute, keys::kToolsClockSecond}) {
        store().setInt(key, 0);
    }
}

void InitShop1() { seedShop(Parvola_1_Config); }
void InitShop2() { seedShop(Parvola_2_Config); }
void InitShop3() { seedShop(Parvola_3_Config); }
void InitShop4() { seedShop(Parvola_4_Config); }

}  // namespace parvola
