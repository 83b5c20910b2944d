#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "levelflow/result_popup.h"
#include "levelflow/result_star_bar.h"

namespace parvola {

/// The end of a won level: its figures counted up, the stars of the bar, their coins, the first-win diamond, a video
/// that doubles the level's coins, and Retry and Next.
///
/// The level end adds it to the shop's layer (`kResultPopupZ`, `kResultPopupTag`) and then calls, in this order:
/// `PauseMethod()` (not in shop 3), `Create_PlayArea()`, `DisplayStar(percentage of the coin bar)`.
class SuccessPopup final : public ResultPopup {
public:
    SuccessPopup();

    /// Freezes the shop and the scene under the popup; what the popup starts afterwards runs.
    void PauseMethod();
    /// Builds the board and starts its timeline.
    void Create_PlayArea();
    /// Pays the coins of the level's new stars at once and fills the star bar to `percentage` (0 to 100); once it
    /// is full, their coins fly to the wallet.
    void DisplayStar(float percentage);

    /// A burst of coins from the point to the wallet.
    void AddCoinToPanel(Vec2 at);

private:
    void addTitle();
    void addLevelCoins();
    void addDiamond();
    void addDoubleReward();
    void addButtons();

    void update() override;
    void onTap(Vec2 at) override;
    bool tapRetry(Vec2 at);
    bool tapNext(Vec2 at);
    bool tapDoubleReward(Vec2 at);
    void pollDoubleReward();
    /// The coins of the stars that this win adds to the level's best.
    int newStarCoins() const;
    void payStars();

    const int earlierBestStars_;
    std::optional<ResultStarBar> starBar_;
    Label* levelCoins_ = nullptr;
    Sprite* doubleReward_ = nullptr;
    Sprite* retry_ = nullptr;
    Sprite* next_ = nullptr;
};

}  // namespace parvola
