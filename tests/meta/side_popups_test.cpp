#include "engine/services/audio.h"
#include "meta/achievement_popup.h"
#include "meta/connect_popup.h"
#include "meta/out_of_gems.h"
#include "state/globals.h"
#include "support/game.h"
#include "support/stand_in_shop.h"

namespace parvola {
namespace {

using Page = ConnectWithFaceBook::Page;

struct SidePopup : testing::Test {
    Game game;
    StandInShop shop{game.scene(), 1};

    // Counts over the whole record, so the effect of a single tap needs a difference. The space
    // before the extension is part of the name to match.
    int taps() const { return static_cast<int>(std::ranges::count(game.speaker.effects, "object common tap .mp3")); }
};

TEST_F(SidePopup, ConnectSwitchesPagesByItsTabs) {
    auto& popup = shop.add<ConnectWithFaceBook>(7);
    game.advance(1s);
    EXPECT_EQ(popup.page(ConnectWithFaceBook::kMessages).position(), Vec2{});

    game.tap(popup.tab(ConnectWithFaceBook::kInvites));
    EXPECT_EQ(popup.page(ConnectWithFaceBook::kInvites).position(), Vec2{});
    EXPECT_NE(popup.page(ConnectWithFaceBook::kMessages).position(), Vec2{});
    EXPECT_EQ(popup.tab(ConnectWithFaceBook::kInvites).picture().name, "CWF_HighlightBtn.png");
    EXPECT_EQ(popup.tab(ConnectWithFaceBook::kMessages).picture().name, "CWF_SimpleBtn.png");
    game.advance(600ms);
    const int before = taps();
    game.tap(popup.tab(ConnectWithFaceBook::kInvites));
    EXPECT_EQ(taps(), before) << "the chosen tab does not answer";

    game.tap(popup.tab(ConnectWithFaceBook::kSupplies));
    game.advance(600ms);
    game.tap("CWF_Send.png");
    EXPECT_TRUE(popup.sendLabel(0).text() == "Request" || popup.sendLabel(1).text() == "Request");
    // Covers all the taps above: none may reach the shop behind the popup.
    EXPECT_EQ(shop.touches(), 0);
}

TEST_F(SidePopup, ConnectSpeaksArialOutsideTheDefaultLanguage) {
    globals.LanguageID = 29;
    auto& popup = shop.add<ConnectWithFaceBook>(7);
    game.advance(1s);
    EXPECT_EQ(popup.sendLabel(0).style().font, "Arial");
}

TEST_F(SidePopup, OutOfGemsAnswersYesAndClosesOnNo) {
    auto& popup = shop.add<OutOfGems>(7);
    // The two steps bracket the end of the entrance: a tap at 600 ms is ignored, one at 800 ms is
    // answered.
    game.advance(600ms);
    game.tap(popup.toWindow()({640, 368}));
    EXPECT_EQ(taps(), 0) << "it ignores touches as it comes";
    game.advance(200ms);

    // The popup destroys itself on closing, so its end is checked through the handle and not
    // through the reference.
    const Handle<OutOfGems> handle = handleOf(popup);
    const Sprite* yes = game.find("OFG_Button.png");  // the later of the two, drawn on top
    game.tap(*yes);
    game.tap(*yes);
    EXPECT_EQ(taps(), 1);
    game.advance(1s);
    EXPECT_FALSE(handle.expired()) << "yes only answers";

    const auto playing = audio().playEffect("coin add plus_1.mp3");
    game.tap(popup.toWindow()({381, 368}));  // No, thanks
    game.advance(1s);
    EXPECT_TRUE(handle.expired());
    EXPECT_TRUE(game.speaker.unstopped.contains(playing)) << "no, thanks leaves the sounds playing";
    game.key(kBackKey);
}

TEST_F(SidePopup, CloseButtonsTapWithTheirOwnSound) {
    // The type_identity argument carries no data; it only lets the call deduce T.
    const auto closes = [this]<class T>(std::type_identity<T>, const char* sound) {
        const Handle<T> popup = handleOf(shop.add<T>(7));
        game.advance(2s);
        // Drops the sounds of the entrance, so that front() is the first sound of the tap.
        game.speaker.effects.clear();
        game.tap("CWF_close-button.png");
        EXPECT_EQ(game.speaker.effects.front(), sound) << typeid(T).name();
        game.advance(2s);
        EXPECT_TRUE(popup.expired()) << typeid(T).name();
    };
    closes(std::type_identity<ConnectWithFaceBook>{}, "object common tap .mp3");
    closes(std::type_identity<OutOfGems>{}, "object common tap .mp3");
    closes(std::type_identity<AchievementPopup>{}, "object common tap .mp3");
}

}  // namespace
}  // namespace parvola
