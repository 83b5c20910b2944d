/*
 * Opens the popup of a won level and follows its timeline: figures counting up, the bar filling,
 * stars popping, then the buttons. The fixture records a result in the shared state and open()
 * makes the calls of the level end in their order. Money arrives by three roads that are checked
 * apart: star coins at the opening, the level's coins after Next, and the same amount again for a
 * watched video. Most checks come in pairs just before and just after a moment, so a changed delay
 * in the popup shows up here.
 */
#include "levelflow/success_popup.h"

#include "bridge/host_state.h"
#include "bridge/natives.h"
#include "engine/services/store.h"
#include "engine/widgets/label.h"
#include "levelflow/on_screen.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/shop_config.h"
#include "support/drawn_box.h"
#include "support/game.h"
#include "support/hub_road.h"
#include "support/shop4_player.h"
#include "support/stand_in_shop.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::Not;

// The part of a result that varies between tests. starCoins[0] belongs to star 1, and a win is
// paid the coins of its stars added up: two stars give 10 + 20 = 30, three give 60.
struct Win {
    int stars = 3;
    std::array<int, 3> starCoins{10, 20, 30};
};

// Counts copies of a picture in the tree. A star that has not popped yet stands there with scale 0
// and is left out.
int sprites(Node& root, const std::string& picture) {
    int count = 0;
    root.walk([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture().name == picture && sprite->scale() != 0) ++count;
    });
    return count;
}

struct SuccessPopups : testing::Test {
    Game game;
    StandInShop shop{game.scene()};

    // The result must be in the shared state before open(), since the popup reads it from there.
    SuccessPopups() { record({}); }

    /// Level 12: six of eight served, 57 coins of which 9 are tips, 1:05 left.
    static void record(const Win& win) {
        globals.whichLevel = 12;
        setCurLevel_TargetCustomer(8);
        setCurLevel_ServedCustomer(6);
        setCurLevel_GetCoin(57);
        setCurLevel_GetTips(9);
        setCurLevel_GetStar(win.stars);
        for (int star = 1; star <= 3; ++star) setCurLevel_GetPerStarCoin(star, win.starCoins.at(star - 1));
        setCurLevel_RemainingTime(1, 5);
    }

    /// As the level end does it.
    SuccessPopup& open(float percentage = 100, const StandInShop* on = nullptr) {
        // Without `on` the popup goes to the fixture's shop. `percentage` is how far the bar will
        // fill, and is independent of the number of stars recorded.
        auto& popup = (on ? *on : shop).add<SuccessPopup>(kResultPopupTag);
        popup.PauseMethod();
        popup.Create_PlayArea();
        popup.DisplayStar(percentage);
        return popup;
    }

    // Searches the fixture's shop, not one passed to open(), and gives the last match in walking
    // order. A missing picture throws, which fails the test at once instead of handing a null to
    // the caller. Visibility is not asked, in spite of the message.
    Sprite& part(const std::string& picture) const {
        Sprite* found = nullptr;
        shop.layer().walk([&](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture().name == picture)
                found = sprite;
        });
        if (!found) throw std::logic_error(picture + " is not shown");
        return *found;
    }

    /// A moment counted from the popup's creation.
    void advanceTo(Seconds moment) {
        // Runs just the difference: after advanceTo(0.45s), advanceTo(0.55s) advances 0.1 s.
        // Moments must therefore ascend, and time passed by calling game.advance() directly is not
        // counted.
        game.advance(moment - elapsed_);
        elapsed_ = moment;
    }

private:
    Seconds elapsed_{};
};

TEST_F(SuccessPopups, CountTheLevelUpInTime) {
    open();
    advanceTo(1.9s);
    // The count has not begun at 1.9 s. It shows the target at 2.05 s, the first customer at 2.1 s
    // and the sixth by 2.55 s.
    EXPECT_TRUE(game.showsText("0/0"));
    EXPECT_TRUE(game.showsText("01:05"));
    advanceTo(2.05s);
    EXPECT_TRUE(game.showsText("0/8"));
    advanceTo(2.1s);
    EXPECT_TRUE(game.showsText("1/8"));
    advanceTo(2.55s);
    EXPECT_TRUE(game.showsText("6/8"));

    advanceTo(3.5s);
    // 48 is the coins without tips, 57 - 9. It and the tips come first, and their sum a second
    // later.
    EXPECT_FALSE(game.showsText("48"));
    advanceTo(4.05s);
    EXPECT_TRUE(game.showsText("48") && game.showsText("9"));
    EXPECT_FALSE(game.showsText("57"));
    advanceTo(5.05s);
    EXPECT_TRUE(game.showsText("57"));
    EXPECT_EQ(std::ranges::count(game.speaker.effects, "coin count.mp3"), 2);
}

TEST_F(SuccessPopups, ComeInStepByStep) {
    open();
    // Checked on both sides of a step: the board is missing at 0.45 s and there at 0.55 s, while
    // the title still waits.
    advanceTo(0.45s);
    EXPECT_FALSE(game.shows("SP_Popup.png"));
    advanceTo(0.55s);
    EXPECT_TRUE(game.shows("SP_Popup.png"));
    EXPECT_FALSE(game.shows("SP_PopupTitle.png"));
    advanceTo(1.1s);
    EXPECT_TRUE(game.shows("SP_PopupTitle.png"));
    EXPECT_THAT(game.speaker.effects, Contains("success sound.mp3"));
    EXPECT_THAT(game.speaker.effects, Not(Contains("well come pop up in.mp3")));
    advanceTo(6.1s);
    EXPECT_TRUE(game.shows("SP_VideoBtn.png"));
    EXPECT_FALSE(game.shows("SP_NextBtn.png"));
    advanceTo(6.5s);
    EXPECT_TRUE(game.shows("SP_RetryBtn.png") && game.shows("SP_NextBtn.png"));
}

TEST_F(SuccessPopups, FreezeTheLevelButRunTheirOwnTimeline) {
    open();
    // Taken after open(), whose PauseMethod() stops the level. The clockwork may then not move at
    // all, so the comparison is exact.
    const float before = shop.clockwork().position().x;
    advanceTo(2s);
    EXPECT_EQ(shop.clockwork().position().x, before);
    EXPECT_TRUE(game.shows("SP_PopupTitle.png"));
}

TEST_F(SuccessPopups, GiveTheFirstWinDiamondOncePerShopAndLevel) {
    open();
    // No frame has run since open(), so the diamond is paid by the opening itself and not by the
    // later "Completion Reward" display.
    EXPECT_EQ(getDiamond(), 51);
    advanceTo(5.5s);
    EXPECT_TRUE(game.showsText("Completion Reward"));

    shop.layer().removeChildren();
    open();
    EXPECT_EQ(getDiamond(), 51);

    // The same level number in another shop counts as a first win of its own: 51 becomes 52.
    const StandInShop otherShop{game.scene(), 2};
    open(100, &otherShop);
    EXPECT_EQ(getDiamond(), 52);
}

TEST_F(SuccessPopups, FillTheBarAndPayEveryStarEarned) {
    struct Case {
        Win win;
        float percentage;
        int markers;
        int paid;
    };
    // A star stays earned when coins are lost after it filled (two stars at 60 %), and one that had not begun to
    // fill when the level ended is not (one star at 70 %): the markers show the stars recorded.
    for (const auto& [win, percentage, markers, paid] :
         {Case{{.stars = 1}, 45, 1, 10}, Case{{.stars = 2}, 70, 2, 30}, Case{{.stars = 3}, 100, 3, 60},
          Case{{.stars = 2}, 60, 2, 30}, Case{{.stars = 1}, 70, 1, 10},
          Case{{.stars = 3, .starCoins = {0, 0, 0}}, 100, 3, 0}, Case{{.stars = 0}, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << win.stars << " stars at " << percentage << "%");
        shop.layer().removeChildren();
        record(win);
        // Read after record() and before open(), because the star coins are paid inside open().
        const int coins = getCoin();
        const int levelsWon = getIsAchievmentCompleted(kLevelsWon);
        open(percentage);
        EXPECT_EQ(getCoin(), coins + paid) << "paid with the stars, in the level end's frame";
        // game.advance() and not advanceTo(), whose count would still include the popups of
        // earlier rounds.
        game.advance(7.1s);
        EXPECT_EQ(sprites(shop.layer(), "SP_StarFill.png"), markers);
        // One more second, so that coins flying to the wallet would be noticed if their arrival
        // paid a second time.
        game.advance(1s);
        EXPECT_EQ(getCoin(), coins + paid);
        EXPECT_EQ(getIsAchievmentCompleted(kLevelsWon), levelsWon + 1);
    }
}

TEST_F(SuccessPopups, PopTheirStarsWhereTheTopPanelFillsThem) {
    open(100);
    // The fill runs from 4 s to 5.5 s; the panel's stars fill at 41.666668 and 66.666664 % of its bar.
    advanceTo(4.6s);
    // The fill takes 1.5 s for 100 %, so the first star is due at 4 + 1.5 * 0.4167 = 4.625 s, the
    // second at 4 + 1.5 * 0.6667 = 5 s and the third at 5.5 s. The moments checked lie closely
    // around these.
    EXPECT_EQ(sprites(shop.layer(), "SP_StarFill.png"), 0);
    advanceTo(4.7s);
    EXPECT_EQ(sprites(shop.layer(), "SP_StarFill.png"), 1);
    advanceTo(5.05s);
    EXPECT_EQ(sprites(shop.layer(), "SP_StarFill.png"), 2);
    advanceTo(5.55s);
    EXPECT_EQ(sprites(shop.layer(), "SP_StarFill.png"), 3);
}

TEST_F(SuccessPopups, NextPaysTheLevelsCoinsOnceAndLetsTheGridPopTheStars) {
    open();
    advanceTo(7.5s);
    // The star coins are already in this balance, so what Next adds is the level's 57 alone.
    const int coins = getCoin();
    game.tap(part("SP_NextBtn.png"));
    game.advance(100ms);
    // Pressed 100 ms after Next and must change nothing; isFromRetry below would tell.
    game.tap(part("SP_RetryBtn.png"));
    EXPECT_TRUE(globals.isSuccessCall);
    // Payment and ad come between 2.3 and 2.4 s after the press of Next.
    game.advance(2.2s);
    EXPECT_EQ(getCoin(), coins);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowInterstitial)));

    game.advance(100ms);
    EXPECT_EQ(getCoin(), coins + 57);
    EXPECT_THAT(game.host.requests, Contains(HostRequest::ShowInterstitial));
    EXPECT_FALSE(store().getBool("isFromRetry"));
    game.advance(1s);
    EXPECT_EQ(getCoin(), coins + 57);
}

TEST_F(SuccessPopups, RetryForfeitsTheLevelsCoinsButNotTheStarsCoinsStillInFlight) {
    // Read before open() here, so the balance ends 60 higher: 10 + 20 + 30 for the stars, and none
    // of the level's 57.
    const int coins = getCoin();
    open();
    advanceTo(6.7s);
    game.tap(part("SP_RetryBtn.png"));
    game.advance(400ms);
    EXPECT_EQ(getCoin(), coins + 60);
    EXPECT_NE(childOf<PowerUp>(game), nullptr) << "a retry opens the hub on the power-ups";
    game.advance(1s);
    EXPECT_EQ(getCoin(), coins + 60);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowInterstitial)));
}

// The program may end at any frame; the one that stores a win's stars must hold their coins too.
TEST(SuccessPopup, AWinEndedAsItsPopupOpensKeepsItsStarsWithTheirCoins) {
    // Declared outside the block so that the folder outlives the first game and the second can
    // load from it.
    const TempFolder data;
    int coins = 0;
    int starCoins = 0;
    {
        Game game{{.dataFolder = data.path(), .shop = 4, .level = 3}};
        openTheShop(game);
        // The balance before the level is played; it must be read before playLevel(), which ends
        // with the stars paid.
        coins = getCoin();
        ASSERT_TRUE(Shop4Player(game, shop4Of(game)).playLevel());
        const std::array perStar{getCurLevel_GetPerStar1Coin(), getCurLevel_GetPerStar2Coin(),
                                 getCurLevel_GetPerStar3Coin()};
        // Adds the coins of the stars earned and no others: with two stars, those of star 1 and
        // star 2.
        for (int star = 1; star <= getCurLevel_GetStar(); ++star) starCoins += perStar.at(star - 1);
    }
    // With nothing to pay, the comparison at the end would pass even if the coins had been lost.
    ASSERT_GT(starCoins, 0);
    const Game again{{.dataFolder = data.path()}};
    EXPECT_GT(ShopConfig{4}.GetNumberOfStarsAtLevel(3), 0);
    EXPECT_EQ(getCoin(), coins + starCoins);
}

TEST_F(SuccessPopups, SwallowEveryTouchAndKeyUntilTheSceneHasGone) {
    // As shop 3 has it: the level goes on under the popup.
    auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
    // PauseMethod() is left out on purpose of the test: a running shop could still take touches,
    // so the popup has to hold them back itself.
    popup.Create_PlayArea();
    popup.DisplayStar(100);
    game.tap(kWindowCenter);
    advanceTo(7.5s);
    game.tap(part("SP_NextBtn.png"));
    for (const float x : {0.0f, 100.0f, 200.0f, 300.0f, 400.0f}) {
        game.tap(Vec2{x, 300});
        game.key(kBackKey);
    }
    EXPECT_EQ(shop.touches(), 0);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::Leave)));
}

TEST_F(SuccessPopups, DoubleTheLevelsCoinsOnceTheVideoIsWatched) {
    open();
    // The button is on screen at 5.8 s but does not answer yet, so the tap must not ask for an ad.
    advanceTo(5.8s);
    game.tap(part("SP_VideoBtn.png"));
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowVideoAd)));

    advanceTo(7.5s);
    game.tap(part("SP_VideoBtn.png"));
    EXPECT_EQ(game.host.requests.back(), HostRequest::ShowVideoAd);
    // The pending reward is named by shop and level, here shop 1 and level 12.
    EXPECT_EQ(store().getString(keys::kPendingReward), "DoubleRewardVideo1_12");
    game.advance(1s);
    const int coins = getCoin();

    // Reports the video as watched. The popup takes notice in its next frame, which is why one is
    // run before the balance is read.
    natives::getReward();
    game.advance(kFrame);
    EXPECT_EQ(getCoin(), coins + 57);
    // The popup's sum doubles to 2 * 57 = 114 at once; the wallet's figure follows a frame later.
    EXPECT_TRUE(game.showsText("114"));
    game.advance(kFrame);
    EXPECT_TRUE(game.showsText(std::to_string(coins + 57)));
    EXPECT_FALSE(game.shows("SP_VideoBtn.png"));
    EXPECT_TRUE(getCurLevel_VideoStatus(12));
    // The reward's flag is cleared once paid, and the two seconds that follow must not pay it
    // again.
    EXPECT_FALSE(store().getBool("DoubleRewardVideo1_12"));

    game.advance(2s);
    EXPECT_EQ(getCoin(), coins + 57);
    game.tap(part("SP_NextBtn.png"));
    game.advance(2.5s);
    // 57 came with the video and 57 come with Next. Next pays the plain amount, not the doubled
    // 114 on display.
    EXPECT_EQ(getCoin(), coins + 2 * 57);
}

TEST_F(SuccessPopups, OfferTheVideoOncePerShopAndLevelWhateverOtherLevelsDid) {
    // Shop 1's level 5 has used its video; its flag must not pass for level 15's.
    setCurLevel_VideoStatus(5, true);
    // 15 ends in 5, so a lookup that matched part of a level's number would mistake one for the
    // other.
    globals.whichLevel = 15;
    open();
    advanceTo(7.5s);
    game.tap(part("SP_VideoBtn.png"));
    game.advance(1s);
    // The video was asked for but no reward was reported, so the offer is still there.
    EXPECT_TRUE(game.shows("SP_VideoBtn.png"));

    shop.layer().removeChildren();
    setCurLevel_VideoStatus(15, true);
    open();
    // A second popup in this test, so its time is run directly; advanceTo(7.5s) would advance
    // nothing.
    game.advance(7.5s);
    EXPECT_FALSE(game.shows("SP_VideoBtn.png"));
}

TEST_F(SuccessPopups, StandOnScreenInShop4) {
    const StandInShop shop4{game.scene(), 4};
    open(100, &shop4);
    game.advance(7.5s);
    expectAllOnScreen(shop4.layer());
}

/// The caption "Level 12" lies on the board's cream, clear of its icing, and the words of the double-reward offer lie
/// on their ribbon, which tilts as they do.
TEST_F(SuccessPopups, SetTheirCaptionOnCreamAndTheOffersWordsOnTheirRibbon) {
    open();
    // Long enough for the entrance to finish, since positions and tilts are compared in their
    // resting state.
    game.advance(7.5s);
    const Sprite& board = part("SP_Popup.png");
    const Sprite& offer = part("SP_VideoBtn.png");
    const Label* caption = nullptr;
    const Label* words = nullptr;
    shop.layer().walk([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->text() == "Level 12") caption = label;
        if (label && label->text() == "Double Your Reward") words = label;
    });
    ASSERT_TRUE(caption && words);

    const DrawnPixels boardPixels{board};
    // The board stands unscaled and upright in the layer that holds the caption too.
    const auto captionToBoard = [&](Vec2 point) { return caption->toParent()(point) - board.boundingBox().origin; };
    const Color cream = boardPixels.at(captionToBoard(caption->size().center()));
    // Pins the sample to the real cream. The loop compares with `cream`, and would be content with
    // any even colour if the caption lay somewhere else.
    EXPECT_EQ(cream, (Color{255, 250, 240}));
    const DrawnPixels offerPixels{offer};
    // Mapping to the parent is enough here because the words are a child of the offer; the caption
    // shares a parent with the board, hence the board's origin is subtracted there.
    const Transform wordsToOffer = words->toParent();
    // Nine columns and three rows give 27 points on each text, corners and edges included, so a
    // tilted or shifted text is caught where it first leaves its ground.
    for (int eighth = 0; eighth <= 8; ++eighth) {
        const float x = static_cast<float>(eighth) / 8;
        for (const float y : {0.f, 0.5f, 1.f}) {
            const Vec2 in{x * caption->size().width, y * caption->size().height};
            EXPECT_EQ(boardPixels.at(captionToBoard(in)), cream) << "the caption meets the icing at " << x << ", " << y;
            const Vec2 on{x * words->size().width, y * words->size().height};
            // Alpha 255 means the ribbon is fully opaque under the point; a soft edge would
            // already fail.
            EXPECT_EQ(offerPixels.at(wordsToOffer(on)).a, 255) << "the words leave their ribbon at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace parvola
