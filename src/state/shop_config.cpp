/*
 * Maps a shop's levels, stars, items and upgrade records to keys in the store. A `ShopConfig`
 * holds nothing but the shop number, so its setters can be const and two objects for one shop see
 * the same data. Star counts are brought into range on reading; other numbers come back as stored.
 */
#include "state/shop_config.h"

#include <algorithm>

#include "engine/services/store.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {

int ShopConfig::GetCurrentLevel() const { return store().getInt(keys::currentLevel(shop_)); }

void ShopConfig::SetCurrentLevel(int level) const { store().setInt(keys::currentLevel(shop_), level); }

// Adds up the levels on each call and keeps no total. As each level gives 0 to 3, the sum lies
// between 0 and 120.
int ShopConfig::GetNumberOfStars() const {
    int total = 0;
    for (int level = 1; level <= kLevelCount; ++level) total += GetNumberOfStarsAtLevel(level);
    return total;
}

int ShopConfig::GetNumberOfStarsAtLevel(int level) const {
    // A level has three stars at most, whatever a save says.
    return std::clamp(store().getInt(keys::stars(shop_, level)), 0, kMostStarsAtALevel);
}

void ShopConfig::SetNumberOfStarsAtLevel(int level, int stars) const {
    // Compares with the clamped value, and lets an equal one through: a stored 7 reads as 3, so a
    // new 3 replaces it, while a 2 is dropped.
    if (stars >= GetNumberOfStarsAtLevel(level)) store().setInt(keys::stars(shop_, level), stars);
}

int ShopConfig::GetUnlockedItemLevel(int item) const { return store().getInt(keys::unlockLevel(shop_, item)); }

// Separate from the owned mark in the upgrade record: setting one does not change the other.
void ShopConfig::SetUnlockedItemLevel(int item, int level) const {
    store().setInt(keys::unlockLevel(shop_, item), level);
}

bool ShopConfig::IsWalkThroughCompletedAtLevel(int level) const {
    return store().getBool(keys::walkthroughDone(shop_, level));
}

void ShopConfig::SetWalkThroughStatusAtLevel(int level, bool done) const {
    store().setBool(keys::walkthroughDone(shop_, level), done);
}

int ShopConfig::GetNumberOfCustomerAtLevel(int level) const { return store().getInt(keys::customers(shop_, level)); }

void ShopConfig::SetNumberOfCustomerAtLevel(int level, int customers) const {
    store().setInt(keys::customers(shop_, level), customers);
}

int ShopConfig::GetMinutesAtLevel(int level) const { return store().getInt(keys::minutes(shop_, level)); }

int ShopConfig::GetSecondsAtLevel(int level) const { return store().getInt(keys::seconds(shop_, level)); }

// Minutes and seconds have a key each, so both are written together to keep the pair consistent.
void ShopConfig::SetTimeAtLevel(int level, int minutes, int seconds) const {
    store().setInt(keys::minutes(shop_, level), minutes);
    store().setInt(keys::seconds(shop_, level), seconds);
}

// Rewrites the whole record, including the owned and bought marks, so calling it for an item that
// the player has would take it away.
void ShopConfig::setUpgradeInfo(const UpgradeInfo& upgrade) const {
    const keys::Upgrade key{shop_, upgrade.item};
    // The views are copied into strings of their own, as a `string_view` does not own its text.
    store().setString(key.unlockText(), std::string{upgrade.unlockText});
    store().setString(key.info(), std::string{upgrade.info});
    store().setInt(key.owned(), 0);
    store().setInt(key.bought(), 0);
    store().setInt(key.level(), upgrade.level);
    store().setInt(key.price(), upgrade.price);
    store().setString(key.picture(), std::string{upgrade.picture});
    store().setInt(key.bonusKind(), upgrade.profitOrSpeed);
    store().setBool(key.isNew(), upgrade.isNew);
    store().setFloat(key.bonusPercentage(), upgrade.percentage);
}

// Touches only the owned mark; the price, texts and bonus stay as `setUpgradeInfo` wrote them.
void ShopConfig::InitiallyUnlockItems(int item) const { store().setInt(keys::Upgrade{shop_, item}.owned(), 1); }

// Built afresh on each call, so it follows a change of shop, whereas a config that a caller has
// kept stays with its old shop.
ShopConfig currentShopConfig() { return ShopConfig{globals.WHICHPARVOLA}; }

}  // namespace parvola
