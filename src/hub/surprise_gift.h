#pragma once

#include <array>
#include <optional>

#include "engine/widgets/label.h"
#include "hub/pick_one_more.h"
#include "kit/popup.h"

namespace parvola {

/// Four gift boxes in a row. One opens, its prize rises out and is collected; a video opens one more; MISS OUT
/// shows what the rest held. The prizes of one popup are all coins or all diamonds. No screen opens it yet.
class SurpriseGift final : public Popup {
public:
    static constexpr int kBoxes = 4;

    SurpriseGift();

    struct Box {
        Sprite* hitBox = nullptr;
        Sprite* visible = nullptr;
        Sprite* rays = nullptr;
        std::array<Sprite*, 3> parts{};
        Sprite* prize = nullptr;
    };
    const Box& box(int i) const { return boxes_.at(i); }
    int prize(int i) const { return prizes_.at(i); }
    bool givesDiamonds() const { return diamonds_; }
    const Sprite& collectButton() const { return *collect_; }
    /// Built last with the popup, so that its buttons stand over everything else.
    const PickOneMore& offer() const { return built(offer_); }
    PickOneMore& offer() { return built(offer_); }

private:
    void addBox(int i);
    bool isOpenable(int i) const;
    bool isOpened(int i) const;

    void open(int i);
    void collect();
    void PickMoreOneOpen();
    void PickMoreOneClose();
    void MissOut();
    void riseOutOf(int i, Seconds delay);

    void onTap(Vec2 at) override;
    void onKeyBack() override {}

    bool diamonds_ = false;
    std::array<int, kBoxes> prizes_{};
    std::array<Box, kBoxes> boxes_{};
    int offers_ = 0;
    int opened_ = -1;
    Vec2 home_;
    Label* chooseLabel_ = nullptr;
    Label* offerLabel_ = nullptr;
    Sprite* collect_ = nullptr;
    std::optional<PickOneMore> offer_;
};

}  // namespace parvola
