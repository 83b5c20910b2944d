/*
 * Follows a message from the platform's queue to the box on the scene and back out when it is
 * answered. A message goes to stderr at once and waits until a scene can show it; it leaves the
 * queue on its answer, not when it appears. That is why boxes take turns, survive a change of
 * scene and are not shown twice. The last tests cover translation, where title and text serve as
 * lookup keys.
 */
#include "bridge/web_pages.h"
#include "desktop/desktop_host.h"
#include "engine/video/resources.h"
#include "kit/message_box_popup.h"
#include "kit/routes.h"
#include "state/globals.h"
#include "support/game.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The braces are filled in order from the message's arguments, here the path and then the reason.
// The text is looked up with the braces still in it.
constexpr auto kCannotSave =
    "Your progress cannot be written to {} ({}). You can play on; it will be saved as soon as that is possible again.";
// Has no spaces, so wrapping at words alone could not make it fit.
constexpr auto kLongPath = "/home/player/.local/share/parvola-with-a-long-folder-name/saved-games/save.db";

struct MessageBoxes : testing::Test {
    Game game;

    // Gives the title time to arrive, since several tests tap its play button.
    MessageBoxes() { game.advance(1s); }

    // Looks at the direct children of the current scene and gives null when no box is up. Ask
    // again after each step, because an answered box is removed.
    const MessageBoxPopup* box() const {
        for (const auto& child : game.scene().children()) {
            if (const auto* popup = dynamic_cast<const MessageBoxPopup*>(child.get())) return popup;
        }
        return nullptr;
    }
};

TEST_F(MessageBoxes, ShowTheTextWrappedToFitAndWriteItToStderrToo) {
    testing::internal::CaptureStderr();
    platform().showMessage({"Cannot save", kCannotSave, {kLongPath, "disk I/O error"}});
    // Read before any frame has passed, so the text on stderr does not depend on a box being
    // shown.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(std::string{"warning: Cannot save: Your progress cannot be written to "} + kLongPath));
    game.advance(500ms);

    ASSERT_TRUE(box());
    EXPECT_TRUE(game.showsText("Cannot save"));
    const Label& text = box()->text();
    const auto& lines = text.layout().lines;
    EXPECT_GE(lines.size(), 4U);
    // Each line is measured against the box, which catches a long word that sticks out even when
    // the number of lines is right.
    for (const auto& line : lines) EXPECT_LE(line.width, text.style().box.width) << line.text;
    // Readable still: the long path is broken after a slash rather than the letters shrunk to nothing.
    EXPECT_GE(text.layout().fontSize, 20);
    EXPECT_THAT(lines, Contains(Field(&TextLayout::Line::text, EndsWith("/"))));
}

TEST_F(MessageBoxes, SwallowInputUntilOkWhileTheSceneGoesOnAndTheBackKeyIsOk) {
    auto& beneath = game.scene().add<Sprite>({.at = {100, 100}}, "CWF_close-button.png");
    // Moves 100 units a second, so that its position tells whether the scene kept running beneath
    // the box.
    beneath.run(moveBy(2s, {200, 0}));
    platform().showMessage({"Leaderboard", "Your best score in this shop: {}", {"12"}});
    game.advance(500ms);
    ASSERT_TRUE(box());

    const Vec2 play = game.find("MS_Play.png")->windowPosition();
    game.tap(play);
    game.advance(1.2s);
    EXPECT_TRUE(game.shows("MS_Play.png"));
    // The missing button sound shows that the tap did not get through. The same tap is repeated
    // after the answer, where it must work.
    EXPECT_THAT(game.speaker.effects, Not(Contains("button_1.mp3")));
    EXPECT_GT(beneath.position().x, 150);

    game.key(kBackKey);
    game.advance(500ms);
    EXPECT_FALSE(box());
    EXPECT_THAT(platform().waitingMessages(), IsEmpty());
    // The back key closes the box and goes no further, or it would also ask the host to leave the
    // game.
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::Leave)));

    game.tap(play);
    game.advance(1s);
    EXPECT_THAT(game.speaker.effects, Contains("button_1.mp3"));
}

TEST_F(MessageBoxes, TakeTurnsAndAnswerToOk) {
    platform().showMessage("Privacy Policy", "This build of the game has no such page.");
    platform().showMessage("Terms of Use", "This build of the game has no such page.");
    game.advance(500ms);
    EXPECT_TRUE(game.showsText("Privacy Policy"));
    EXPECT_FALSE(game.showsText("Terms of Use"));

    ASSERT_TRUE(box());
    game.tap(box()->okButton());
    // Long enough for the first box to go and the next one to come in.
    game.advance(1s);
    EXPECT_TRUE(game.showsText("Terms of Use"));
    ASSERT_TRUE(box());
    game.tap(box()->okButton());
    game.advance(500ms);
    EXPECT_FALSE(box());
}

TEST_F(MessageBoxes, HoldWhatTheBoxCanShowAndShortenAPathInItsMiddle) {
    std::string path = "/home/player";
    while (path.size() < 4000) path += "/a-folder-with-a-long-name";
    path += "/save.db";
    std::string cell;
    // Each word with its space is six bytes, as the ö takes two in UTF-8, which makes 6000 in all.
    // The limits below are in bytes too, because size() counts those.
    for (int word = 0; word < 1000; ++word) cell += "wörd ";

    testing::internal::CaptureStderr();
    platform().showMessage({"Cannot save", kCannotSave, {path, "disk I/O error"}});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path)) << "whole on stderr";
    game.advance(500ms);
    ASSERT_TRUE(box());
    const std::string shown = box()->text().text();
    EXPECT_LE(shown.size(), 400U);
    // The path loses its middle, so its start, the file name and the rest of the sentence all stay
    // readable. Cutting the finished text at its end would have lost the advice to play on.
    EXPECT_THAT(shown, testing::StartsWith("Your progress cannot be written to /home/player/a-folder"));
    EXPECT_THAT(shown, HasSubstr("\u2026"));
    EXPECT_THAT(shown, HasSubstr("a-folder-with-a-long-name/save.db (disk I/O error). You can play on"));
    EXPECT_GE(box()->text().layout().fontSize, 12) << "still readable";
    // Answers this box first; the next message would otherwise stay in the queue.
    game.key(kBackKey);
    game.advance(1s);

    platform().showMessage({"Leaderboard", cell});
    game.advance(500ms);
    ASSERT_TRUE(box());
    EXPECT_LE(box()->text().text().size(), 400U);
    // Plain text without a path to shorten is cut at its end, marked by the ellipsis.
    EXPECT_THAT(box()->text().text(), testing::AllOf(testing::StartsWith("wörd wörd"), EndsWith("\u2026")));
}

TEST_F(MessageBoxes, ABoxAnsweredOnceIsAnsweredForGoodAsTheSceneChanges) {
    platform().showMessage("Privacy Policy", "This build of the game has no such page.");
    platform().showMessage("Terms of Use", "This build of the game has no such page.");
    game.advance(500ms);
    ASSERT_TRUE(box());
    game.tap(box()->okButton());
    game.key(kBackKey);  // during its leave: no answer to the next one
    // Changes the scene while the answered box is still on its way out, the moment when it could
    // be carried over and shown again.
    goTo(Route::ShopSelection);
    game.advance(2s);
    EXPECT_FALSE(game.showsText("Privacy Policy")) << "answered, on the new scene too";
    EXPECT_TRUE(game.showsText("Terms of Use"));
    // The second message is on screen and still counts as waiting, since nobody has answered it.
    EXPECT_EQ(platform().waitingMessages().size(), 1U);
}

TEST_F(MessageBoxes, ARepeatedMessageWaitsOnce) {
    // An identical message already in the queue is not added again. The arguments are part of the
    // comparison, so 13 makes a second entry.
    for (int time = 0; time < 10000; ++time) platform().showMessage({"Leaderboard", "Score: {}", {"12"}});
    platform().showMessage({"Leaderboard", "Score: {}", {"13"}});
    EXPECT_EQ(platform().waitingMessages().size(), 2U);
    game.advance(500ms);
    ASSERT_TRUE(box());
    game.tap(box()->okButton());
    game.advance(1s);
    EXPECT_TRUE(game.showsText("Score: 13"));
}

// A message that comes before any scene runs, such as a damaged save's, waits for one; one that is up when the scene
// changes goes along.
TEST(MessageBox, WaitsForASceneAndFollowsTheSceneThatTakesOver) {
    const TempFolder data;
    // Five thousand letters are no database, so opening the save fails before there is a scene to
    // report it on.
    data.write("save.db", std::string(5000, 'x'));
    Game game{{.dataFolder = data.path(), .staysOnSplash = true}};
    game.advance(100ms);
    EXPECT_TRUE(game.shows("Splash.png"));
    EXPECT_TRUE(game.showsText("Damaged save"));
    game.advance(2s);
    EXPECT_TRUE(game.shows("MS_Play.png"));
    EXPECT_TRUE(game.showsText("Damaged save"));
}

TEST(MessageBox, InThePlayersLanguage) {
    Game game;
    // Set before the message is sent. The translated sentence is found by its English pattern and
    // then gets the 12 filled in.
    globals.LanguageID = 29;
    platform().showMessage({"Leaderboard", "Your best score in this shop: {}", {"12"}});
    game.advance(500ms);
    EXPECT_TRUE(game.showsText("Рейтинг"));
    EXPECT_TRUE(game.showsText("Твой лучший счёт в этом магазине: 12"));
    EXPECT_TRUE(game.showsText("ОК"));
}

/// Whether the translation table has the text as a key of its English column.
bool isAKeyOfTheTable(const std::string& text) {
    // A key counts only if its default column holds a string; anything else gives no value.
    return resources().propertyList("Multilanguage.plist")[text].at(kDefaultLanguage).text().has_value();
}

// Each message is looked up by its English title and text, so that one the table lacks would show in English only.
TEST(MessageBox, EveryMessageTheGameCanShowIsAKeyOfTheTranslationTable) {
    const TempFolder data;
    data.write("save.db", std::string(5000, 'x'));
    // An ordinary file, used below as if it were a folder, so the save cannot be created there.
    data.write("in-the-way", "");
    std::vector<Message> shown;
    // Copies the messages, because the list has to outlast the game they came from.
    const auto keep = [&] { std::ranges::copy(platform().waitingMessages(), std::back_inserter(shown)); };
    {
        // The damaged save needs a game of its own, which is gone again before the next one starts
        // with a different folder.
        Game damaged{{.dataFolder = data.path()}};
        damaged.advance(100ms);
        keep();
    }
    Game game{{.dataFolder = data / "in-the-way" / "folder"}};
    store().setInt("a", 1);
    game.advance(100ms);
    DesktopHost{}.showLeaderboard("Parvola_1");
    for (const WebPage page : {WebPage::Privacy, WebPage::Terms, WebPage::Store}) openPage(page);
    keep();

    // Makes sure the messages were really collected; with an empty list the loop below would pass
    // without testing anything.
    EXPECT_THAT(shown,
                testing::IsSupersetOf({Field(&Message::title, "Damaged save"), Field(&Message::title, "Cannot save"),
                                       Field(&Message::title, "Leaderboard"), Field(&Message::title, "Privacy Policy"),
                                       Field(&Message::title, "Terms of Use"), Field(&Message::title, "Store Page")}));
    ASSERT_FALSE(isAKeyOfTheTable("Cannot save.")) << "the lookup tells keys from other texts";
    for (const Message& message : shown) {
        EXPECT_TRUE(isAKeyOfTheTable(message.title)) << message.title;
        EXPECT_TRUE(isAKeyOfTheTable(message.text)) << message.text;
    }
}

}  // namespace
}  // namespace parvola
