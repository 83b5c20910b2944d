#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/label.h"
#include "hub/pick_one_more.h"
#include "kit/popup.h"

namespace parvola {

/// The once-a-day reward: nine boxes show what they hold, close and whirl into new places, and the player picks
/// one. A video buys one more pick; MISS OUT opens the rest and ends the popup.
class DailyReward final : public Popup {
public:
    static constexpr int kBoxes = 9;

    /// `onFirstPick` runs as the first box pays, in the same frame, so that the day counts as rewarded only once
    /// its reward has been taken: a game closed before that offers the reward again.
    explicit DailyReward(std::function<void()> onFirstPick = {});

    Sprite& box(int tag) const { return *boxes_.at(tag); }
    /// Built last with the popup, so that its buttons stand over everything else.
    const PickOneMore& offer() const { return built(offer_); }
    PickOneMore& offer() { return built(offer_); }
    const Label& pickLabel() const { return *pickLabel_; }
    /// What a pick of the box pays, as its panel says it.
    std::string prizeLabel(int tag) const;
    int coins() const { return coins_; }
    int diamonds() const { return diamonds_; }
    int tools() const { return tools_; }

private:
    void addBox(int tag);
    void BoxEffectStart(Seconds delay);
    void ValueSET();
    Sprite& addContentPanel(int tag);
    bool isPicked(int tag) const;
    bool hasPanelOfPick(int tag) const;

    void pick(int tag);
    void pay(int tag, Vec2 from);
    void grantOneMore();
    void missOut();

    void onTap(Vec2 at) override;
    void onKeyBack() override {}

    int pickState() const { return dimmer().tag(); }
    void setPickState(int state) const { dimmer().setTag(state); }

    std::array<Sprite*, kBoxes> boxes_{};
    std::array<Sprite*, kBoxes> backs_{};
    std::array<Sprite*, kBoxes> icons_{};
    std::array<Sprite*, kBoxes> lids_{};
    std::vector<Vec2> startPlaces_;
    std::vector<Vec2> shuffledPlaces_;
    int coins_ = 0;
    int diamonds_ = 0;
    int tools_ = 0;
    Label* pickLabel_ = nullptr;
    std::optional<PickOneMore> offer_;
    std::function<void()> onFirstPick_;
};

}  // namespace parvola
