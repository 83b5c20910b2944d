/*
 * Opens the language picker from the hub and checks its timing, its highlight, the saved choice
 * and the layout of its flags. A pick changes globals.LanguageID and the store at once, and the
 * hub is replaced by a new one shortly after. Positions in the picker differ from the language
 * columns that are stored: flag 1 stands for column 19.
 */
#include "meta/language_selection.h"

#include "engine/services/store.h"
#include "kit/popups.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/drawn_box.h"
#include "support/files.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

struct LanguageOnTheHub : testing::Test {
    Game game;

    // Casts and dereferences unchecked, so the picker must be on the hub right after the tap.
    LanguageSelection& open() {
        enterHub(game, 5);
        game.tap("MS_LanguageButton.png");
        return *dynamic_cast<LanguageSelection*>(hubOf(game).childWithTag(kStoreTag));
    }
    const Sprite& settingsButton() { return *game.find("MS_SettingButton.png"); }
};

TEST_F(LanguageOnTheHub, APickRebuildsTheHubInTheNewLanguage) {
    LanguageSelection& picker = open();
    // At 254 the button is asleep; it is back at kOpaque once the picker has closed.
    EXPECT_EQ(settingsButton().opacity(), 254);
    const RewardCoinDiamond* before = &hubOf(game);

    game.advance(900ms);
    // The taps fall at 900, 1600 and 1800 ms after opening, and the last is the first to count.
    game.tap(picker.flag(1));  // unseen yet
    game.advance(700ms);
    game.tap(picker.flag(1));  // still fading in
    EXPECT_EQ(globals.LanguageID, kDefaultLanguage);
    game.advance(200ms);
    game.tap(picker.flag(1));
    ASSERT_EQ(globals.LanguageID, 19);
    EXPECT_EQ(store().getInt(keys::kLanguage), 19);
    EXPECT_EQ(picker.highlight().position(), picker.flag(1).position());
    game.tap(picker.flag(7));  // within the lock after a pick
    EXPECT_EQ(globals.LanguageID, 19);

    game.advance(500ms);
    // The old address is only compared, never followed, because the pick has replaced that hub.
    EXPECT_NE(&hubOf(game), before);
    EXPECT_TRUE(game.showsText(MultiLanguage("Daily Challenges")));
    EXPECT_NE(MultiLanguage("Daily Challenges"), "Daily Challenges");
}

TEST_F(LanguageOnTheHub, TheSettingsWaitUntilThePickerCloses) {
    open();
    game.advance(2s);
    game.tap("MS_SettingButton.png");  // under the picker, and asleep
    game.tap("CWF_close-button.png");
    game.advance(1s);
    EXPECT_EQ(hubOf(game).childWithTag(kStoreTag), nullptr);
    EXPECT_EQ(settingsButton().opacity(), kOpaque);
    game.tap("MS_SettingButton.png");
    EXPECT_NE(hubOf(game).childWithTag(kStoreTag), nullptr);
}

TEST_F(LanguageOnTheHub, HighlightsTheCurrentLanguageOrTheFirst) {
    // Column 54 is offered at position 4; column 7 is not offered, so the highlight falls back to
    // position 0.
    for (const auto& [column, position] : {std::pair{54, 4}, std::pair{7, 0}}) {
        globals.LanguageID = column;
        LanguageSelection& picker = open();
        EXPECT_EQ(picker.highlight().position(), picker.flag(position).position()) << column;
    }
}

TEST(Language, ThePickOutlivesARestartWhenThePickerOffersIt) {
    const TempFolder folder;
    for (const auto& [saved, expected] : {std::pair{29, 29}, std::pair{7, kDefaultLanguage}}) {
        {
            // The inner block ends the first game before the second starts on the same data
            // folder.
            Game game{{.dataFolder = folder.path()}};
            store().setInt(keys::kLanguage, saved);
            game.advance(kFrame);
        }
        Game game{{.dataFolder = folder.path()}};
        EXPECT_EQ(globals.LanguageID, expected) << saved;
    }
}

TEST_F(LanguageOnTheHub, SetsEachNameInTheMiddleOfItsPillClearOfTheRim) {
    LanguageSelection& picker = open();
    for (int k = 0; k < static_cast<int>(kLanguageColumns.size()); ++k) {
        const auto& pill = dynamic_cast<const Sprite&>(*picker.flag(k).children().front());
        const auto& name = dynamic_cast<const Sprite&>(*pill.children().front());
        const Rect solid = drawnBox(pill, 255);
        // The name's box is mapped into the pill's space, because the two can be compared only in
        // one coordinate system.
        const Rect letters = name.toParent()(drawnBox(name));
        EXPECT_GE(letters.origin.y, solid.origin.y + 5) << name.picture().name << " reaches the pill's lower rim";
        EXPECT_LE(letters.top(), solid.top() - 5) << name.picture().name << " reaches the pill's upper rim";
        EXPECT_NEAR(letters.center().y, solid.center().y, 3) << name.picture().name;
    }
}

}  // namespace
}  // namespace parvola
