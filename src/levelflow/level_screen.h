#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "kit/hub_screens.h"
#include "kit/screen.h"

namespace parvola {

/// The hub's child that shows the current shop's forty levels on four pages, with the best stars of each, and
/// lets the player pick one.
class LevelScreen final : public Screen {
public:
    static constexpr int kLevelsPerPage = 10;

    explicit LevelScreen(HubScreens& hub);

    int page() const { return page_; }
    const Button& levelButton(int level) const { return *levels_.at(level - 1); }
    const Button& diamondMark(int level) const { return *diamonds_.at(level - 1); }
    const Sprite& rightArrow() const { return rightArrow_; }
    const Sprite& leftArrow() const { return leftArrow_; }

    void Maintain_Level();

private:
    float pageWidth() const;
    void addLevelButton(int index);
    void addShine(const Button& newest);
    void popStars();
    bool isHoldingInput() const { return earned_.isBusy(); }
    void LevelThumbPressed(Button& button);
    bool tapArrow(Vec2 at, Sprite& arrow, int step);

    void Start_Vocal() override;
    bool onTouchBegan(Vec2 at) override;
    void onKeyBack() override;

    HubScreens& hub_;
    Sprite& starPanel_;
    Label& earned_;
    Layer& pages_;
    std::vector<Button*> levels_;
    std::vector<Button*> diamonds_;
    Sprite& rightArrow_;
    Sprite& leftArrow_;
    int page_ = 0;
};

}  // namespace parvola
