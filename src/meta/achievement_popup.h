#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/scroll_view.h"
#include "kit/popup.h"
#include "meta/achievement_table.h"

namespace parvola {

/// The achievements of the current shop in a scrolling list, from the table's first row at the top. A complete
/// row's button claims its coins and diamonds, which fly to the wallet.
class AchievementPopup final : public Popup {
public:
    /// `onClosed` runs as the popup goes: the hub refreshes its badge with it.
    explicit AchievementPopup(std::function<void()> onClosed = {});

    /// The count of the list, by position.
    const std::vector<AchievementEntry>& entries() const { return entries_; }
    const Button& claimButton(int position) const { return *rows_.at(static_cast<std::size_t>(position)).claim; }
    const Button& holder(int position) const { return *rows_.at(static_cast<std::size_t>(position)).holder; }
    const Label& claimLabel(int position) const { return *rows_.at(static_cast<std::size_t>(position)).claimLabel; }
    const ProgressDisplay& bar(int position) const { return *rows_.at(static_cast<std::size_t>(position)).bar; }
    const ScrollView& list() const { return list_; }
    int litStars(int position) const;

    void AchivHolderPressed(Button& sender);

private:
    struct Row {
        Button* holder = nullptr;
        Button* claim = nullptr;
        Label* claimLabel = nullptr;
        ProgressDisplay* bar = nullptr;
        std::array<Sprite*, 3> stars{};
        Sprite* diamond = nullptr;
    };

    void addRow(int position, float y);
    void setProgress();
    void IsAchivementComplete();
    void claim(int position);
    void AddCoinToPanel(int amount, Vec2 from);
    void AddDimondToPanel(int amount, Vec2 from);

    void Start_Vocal() override;
    void close() override;
    void closeTapSound() override;

    std::function<void()> onClosed_;
    Sprite& panel_;
    ScrollView& list_;
    std::vector<AchievementEntry> entries_;
    std::vector<Row> rows_;
};

/// The achievements popup shown last, empty once it is gone.
inline Handle<AchievementPopup> AchivementPop;

/// Makes the popup that the game keeps from its start, outside every scene, and points `AchivementPop` at it.
void keepAchievementPopup();

}  // namespace parvola
