/*
 * Checks the table of power-ups offered on each level and the picker that shows them in three
 * slots. The picker tests enter the hub as after a retry, wait 1.5 s and then tap panels, USE
 * buttons and X buttons. A choice is read from `selectedSlot`, and after the big start button from
 * a field of `globals`. Stock is set through free functions and not through the picker, so tests
 * that fill it put it back to zero at their end.
 */
#include "upgrades/power_up.h"

#include "bridge/host_state.h"
#include "engine/services/store.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

// Empties the balance first, so the result does not depend on what was held: 20 - 20 + 7 leaves 7.
void holdDiamonds(int diamonds) {
    DECDiamond(getDiamond());
    INCDiamond(diamonds);
}

// The level and the retry flag are written before the hub is entered, because the picker is looked
// up as soon as `enterHub` returns.
PowerUp& pickerAt(Game& game, int level) {
    globals.whichLevel = level;
    store().setBool(keys::kFromRetry, true);
    enterHub(game, kLevelCount);
    return *childOf<PowerUp>(game);
}

TEST(PowerUpSlots, OpenFromTheirLevelsAndNeverOfferAKindTwice) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto kinds = powerUpSlotsAt(level).kinds;
        for (int slot = 0; slot < 3; ++slot) {
            // Comparing the two conditions checks both directions: a kind offered too early fails,
            // and so does a slot still empty at its unlock level.
            EXPECT_EQ(kinds.at(slot) == -1, level < slotUnlockLevel(slot)) << "level " << level;
            EXPECT_LT(kinds.at(slot), kNoSpoiling);
            for (int other = 0; other < slot; ++other) {
                // Locked slots all hold -1, so only a filled slot is compared with the ones before
                // it.
                if (kinds.at(slot) != -1) {
                    EXPECT_NE(kinds.at(slot), kinds.at(other)) << "level " << level;
                }
            }
        }
    }
}

TEST(PowerUp, LockedSlotsShakeAndStartGameWithoutAChoiceTakesNone) {
    Game game;
    // A choice is planted here so that the last check proves the start button clears it, not
    // merely that none was ever made.
    globals.WhichPowerupUseInPlayarea = kExtraTips;
    PowerUp& picker = pickerAt(game, 2);
    game.advance(1.5s);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(picker.slot(slot).panel->picture().name, "PU_LockPopup.png");
        EXPECT_EQ(picker.slot(slot).panel->opacity(), 254);
    }
    EXPECT_TRUE(game.showsText("POWER UP UNLOCK AT LEVEL 12"));
    game.tap(*picker.slot(1).panel);
    EXPECT_TRUE(picker.slot(1).panel->isBusy());
    game.tap("PU_USEBIG.png");
    EXPECT_EQ(globals.WhichPowerupUseInPlayarea, kNoPowerUp);
}

TEST(PowerUp, ADiamondRefillCostsEightOnEveryLevelAndIsPaidAtOnce) {
    for (const int level : {8, 12, 15, 16, 40}) {
        // The two balances lie on either side of the price. With 7 nothing is spent and the
        // not-enough popup opens; with 8 the balance drops to 0 and the stock rises to 1.
        for (const int diamonds : {7, 8}) {
            Game game;
            const RecordedPopups popups;
            holdDiamonds(diamonds);
            PowerUp& picker = pickerAt(game, level);
            const int kind = powerUpSlotsAt(level).kinds.at(1);
            // Which kind sits in the slot depends on the level, so it comes from the table. Its
            // stock is emptied to make the panel offer a refill.
            SetManagePowerUPInView(kind, 0);
            game.advance(1.5s);
            // Opacity doubles as state: locked panels are expected at 254 in the test above, an
            // open one at 255.
            ASSERT_EQ(picker.slot(1).panel->opacity(), 255) << "level " << level;
            game.tap(*picker.slot(1).panel);
            const bool refills = diamonds >= PowerUp::kRefillPrice;
            EXPECT_EQ(getDiamond(), refills ? 0 : diamonds) << "level " << level;
            EXPECT_EQ(getManagePowerUPInView(kind), refills ? 1 : 0) << "level " << level;
            EXPECT_EQ(popups.notEnough.size(), refills ? 0u : 1u) << "level " << level;
            // Leaving in mid-flight keeps the refill paid and stocked.
            game.tap(hubOf(game).childBackButton());
            game.advance(1s);
            EXPECT_EQ(getDiamond(), refills ? 0 : diamonds);
            EXPECT_EQ(getManagePowerUPInView(kind), refills ? 1 : 0);
            SetManagePowerUPInView(kind, 0);
        }
    }
}

TEST(PowerUp, AVideoFillsTheFirstSlotWheneverItsRewardArrives) {
    Game game;
    PowerUp& picker = pickerAt(game, 3);
    const int kind = powerUpSlotsAt(3).kinds.at(0);
    SetManagePowerUPInView(kind, 0);
    game.advance(1.5s);
    game.tap(*picker.slot(0).panel);
    EXPECT_THAT(game.host.requests, testing::Contains(HostRequest::ShowVideoAd));
    EXPECT_EQ(store().getString(keys::kPendingReward), keys::kItemVideo);
    // Two seconds without the reward must bring nothing, so the stock hangs on the flag and not on
    // the time since the tap.
    game.advance(2s);
    EXPECT_EQ(getManagePowerUPInView(kind), 0);
    // Raising the flag by hand plays the reward's arrival. One frame later the picker has added
    // one to the stock and cleared the flag, so the same reward cannot pay again.
    store().setBool(keys::kItemVideo, true);
    game.advance(kFrame);
    EXPECT_EQ(getManagePowerUPInView(kind), 1);
    EXPECT_FALSE(store().getBool(keys::kItemVideo));
    EXPECT_EQ(picker.slot(0).use->scale(), 1);
    SetManagePowerUPInView(kind, 0);
}

TEST(PowerUp, ASecondUseWhileOneSlotIsChosenIsIgnoredUntilItsClose) {
    Game game;
    const auto kinds = powerUpSlotsAt(12).kinds;
    for (const int slot : {0, 1}) SetManagePowerUPInView(kinds.at(slot), 1);
    PowerUp& picker = pickerAt(game, 12);
    // The count may already hold earlier uses, so the checks compare it with `before` and not with
    // fixed numbers.
    const auto uses = [] { return store().getInt(keys::achievementCount(globals.WHICHPARVOLA, 0)); };
    const int before = uses();
    game.advance(1.5s);
    game.tap(*picker.slot(0).use);
    game.advance(100ms);
    game.tap(*picker.slot(1).use);
    game.advance(1s);
    EXPECT_EQ(picker.selectedSlot(), 0);
    EXPECT_EQ(picker.slot(1).close->scale(), 0) << "only the chosen slot shows its X";
    EXPECT_EQ(picker.slot(1).panel->scale(), 0);
    EXPECT_EQ(uses(), before + 1) << "one choice, one count";

    game.tap(*picker.slot(0).close);
    game.advance(1.1s);
    game.tap(*picker.slot(1).use);
    game.advance(1s);
    EXPECT_EQ(picker.selectedSlot(), 1) << "after the X another slot can be chosen";
    EXPECT_EQ(uses(), before + 2);
    for (const int slot : {0, 1}) SetManagePowerUPInView(kinds.at(slot), 0);
}

TEST(PowerUp, UseThenCloseRestoresThePanelsAndStartGameThenTakesNone) {
    Game game;
    SetManagePowerUPInView(kMoreTime, 2);
    PowerUp& picker = pickerAt(game, 12);
    game.advance(1.5s);
    game.tap(*picker.slot(0).use);
    game.advance(1s);
    EXPECT_EQ(picker.selectedSlot(), 0);
    EXPECT_EQ(picker.slot(2).panel->scale(), 0);
    game.tap(*picker.slot(0).close);
    game.advance(1.1s);
    EXPECT_EQ(picker.selectedSlot(), PowerUp::kNoSlot);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(picker.slot(slot).panel->scale(), 1);
    // Starting after the choice was taken back must act like starting without one.
    game.tap("PU_USEBIG.png");
    EXPECT_EQ(globals.WhichPowerupUseInPlayarea, kNoPowerUp);
    SetManagePowerUPInView(kMoreTime, 0);
}

}  // namespace
}  // namespace parvola
