#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/hub_screens.h"
#include "kit/popup.h"

namespace parvola {

/// The level intro: the level's customers, coin target, time and goal, a Play button that spends the tools and
/// starts the level, and a close button back to the level grid.
class WellCome final : public Popup {
public:
    static constexpr int kPlayCost = 10;

    explicit WellCome(HubScreens& hub);

    const Sprite& playButton() const { return *play_; }
    const Sprite& closeButton() const { return close_; }
    const Label& goalLabel() const { return *goal_; }

private:
    void Create_PlayArea();
    void addStar(Node& board, Vec2 at);
    void play();
    void flyTools();

    void close() override;
    void onTap(Vec2 at) override;

    HubScreens& hub_;
    Sprite& close_;
    Sprite* play_ = nullptr;
    Label* goal_ = nullptr;
};

}  // namespace parvola
