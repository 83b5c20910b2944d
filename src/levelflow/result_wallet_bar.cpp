/*
 * Lays out the three wallet cells, keeps their amounts current and opens the store for a tapped
 * cell. A cell's index ties everything together: it selects the position, icon and balance, and is
 * cast to the Wallet passed to the store.
 */
#include "levelflow/result_wallet_bar.h"

#include <fmt/core.h>

#include "engine/scene/input.h"
#include "kit/effects.h"
#include "kit/popups.h"
#include "kit/sounds.h"
#include "state/balances.h"

namespace parvola {
namespace {

constexpr float kBarY = 745;
constexpr float kShop4Drop = 65;
constexpr float kCoinTargetX = 280;
constexpr float kCellSpacing = 200;
constexpr Vec2 kPlusAt{148, 22};
constexpr std::array<Vec2, 3> kIconAt{Vec2{24, 22}, Vec2{26, 22}, Vec2{26, 26}};
constexpr Color kPressedPlus{100, 100, 100};
constexpr int kStoreZ = 100;
constexpr Seconds kStoreAfter = 100ms;
constexpr Seconds kLockAfterStore = 800ms;

// The order must match the values of Wallet, or a cell would show one balance and open the store
// for another.
int balanceOf(int cell) {
    switch (cell) {
        case 0: return getCoin();
        case 1: return getDiamond();
        default: return getTools();
    }
}

}  // namespace

// The cells read coinTarget_, so it must stay declared before cells_ in the class. The y is 745,
// or 680 in shop 4.
ResultWalletBar::ResultWalletBar(Node& popup, Node& gate, bool inShop4)
    : popup_(popup),
      gate_(gate),
      coinTarget_{kCoinTargetX, inShop4 ? kBarY - kShop4Drop : kBarY},
      cells_{makeCell(popup, 0, coinTarget_.y), makeCell(popup, 1, coinTarget_.y), makeCell(popup, 2, coinTarget_.y)} {
    refresh();
}

ResultWalletBar::Cell ResultWalletBar::makeCell(Node& popup, int index, float y) {
    // The centres fall at x 330, 530 and 730 for indexes 0 to 2.
    auto& panel = popup.add<Sprite>({.at = {kCoinTargetX + 50 + kCellSpacing * static_cast<float>(index), y}},
                                    "RewardCoinPanel.png");
    panel.add<Sprite>({.at = kIconAt.at(index)}, fmt::format("RewardCoinDiamond_{}.png", index + 1));
    auto& plus = panel.add<Sprite>({.at = kPlusAt}, "RewardCoinDiamond_PlusBtn.png");
    auto& amount = panel.add<Label>({.at = panel.center() + Vec2{0, 3}, .z = 1}, "10",
                                    TextStyle{.font = "upcjb.ttf", .size = 50, .box = {69, 26}});
    return {panel, plus, amount};
}

void ResultWalletBar::refresh() {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        cells_.at(i).amount.setText(fmt::format("{}", balanceOf(i)));
}

std::optional<Wallet> ResultWalletBar::cellAt(Vec2 at) const {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const Cell& cell = cells_.at(i);
        if (cell.plus.contains(at) || cell.panel.contains(at)) return static_cast<Wallet>(i);
    }
    return std::nullopt;
}

// Returns true if a cell took the touch. Overlapping cells would resolve to the lower index, as in
// cellAt.
bool ResultWalletBar::tap(Vec2 at) {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        Cell& cell = cells_.at(i);
        if (!cell.plus.contains(at) && !cell.panel.contains(at)) continue;
        TapSound();
        TapEffect(cell.panel);
        // Input goes off at once, so no second tap can ask for another store. It comes back
        // through the gate's sequence after 900 ms, 800 ms of them after the store opens, so the
        // gate must keep running its actions until then.
        input().setEnabled(false);
        cell.plus.run(tintTo(200ms, kPressedPlus), tintTo(200ms, kWhite));
        gate_.run(
            wait(kStoreAfter), [this, i] { openStore(popup_, kStoreZ, static_cast<Wallet>(i)); }, wait(kLockAfterStore),
            [] { input().setEnabled(true); });
        return true;
    }
    return false;
}

}  // namespace parvola
