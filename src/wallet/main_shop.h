#pragma once

#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/popup.h"

namespace parvola {

/// The store: three sections, coins, diamonds and tools (shown as bowls), chosen by tabs. Each offers a card that
/// pays its amount for a watched video. After a payment all three cards rest for one cool-down of three minutes,
/// which a small clock counts down and which outlives the store in the saved state.
class MainShop : public Popup {
public:
    MainShop();

    /// Shows a section, 0 coins, 1 diamonds or 2 tools, with its entrance; any other value shows none.
    void WhichShopOpen(int section);
    /// Deselects every tab and parks every section.
    void ResetBtn();

    // The cool-down. Cards count 1 coins, 2 diamonds, 3 tools.

    /// Begins a cool-down, or takes up the one that runs from its saved start.
    void TimerStart();
    /// One tick of the clock.
    void Timer();
    /// Saves now as the start of the cool-down.
    static void SaveTimer();
    void DisableVideoBtn(int card);
    void EnableVideoBtn(int card);

protected:
    void Start_Vocal() override;

private:
    struct Section {
        Sprite& tab;
        Sprite& thumb;
        Label& tabLabel;
        Layer& layer;
        Sprite& card;
        Sprite& picture;
    };

    Section makeSection(int index);
    void buildCard(int index, Sprite& card);
    void buildClock();

    void onTap(Vec2 at) override;
    bool tapTab(Vec2 at);
    bool tapCard(Vec2 at);
    void close() override;

    void select(Section& section);
    /// The section that shows, if any.
    int shownSection() const;
    void pollReward();
    void payReward(int section);
    void setAllCards(bool resting);
    void showCounters();
    void endCoolDown();

    int selectedItem_ = -1;
    int minutes_ = 3;
    int seconds_ = 0;
    Sprite* clock_ = nullptr;
    Label* minuteLabel_ = nullptr;
    Label* secondLabel_ = nullptr;
    std::array<Section, 3> sections_;
};

}  // namespace parvola
