/*
 * Lays out three wallet cells on a screen, writes the balances into them and turns a tap into
 * opening the store. The cell index ties it together: it picks the place, the icon, the balance
 * and the store section. A tap shuts off input at once, and an action run on the gate opens the
 * store and later gives input back.
 */
#include "wallet/wallet_bar.h"

#include <fmt/core.h>

#include "engine/scene/input.h"
#include "kit/effects.h"
#include "kit/popups.h"
#include "kit/sounds.h"
#include "state/balances.h"

namespace parvola {
namespace {

constexpr float kCellSpacing = 200;
/// The coins fly to the left part of the coins' cell.
constexpr float kCoinTargetLeft = 50;
constexpr Vec2 kPlusAt{148, 22};
constexpr std::array<Vec2, 3> kIconAt{Vec2{24, 22}, Vec2{26, 22}, Vec2{26, 26}};
constexpr Color kPressedPlus{100, 100, 100};
constexpr Seconds kStoreAfter = 100ms;
constexpr Seconds kLockAfterStore = 800ms;

int balanceOf(int cell) {
    switch (cell) {
        case 0: return getCoin();
        case 1: return getDiamond();
        default: return getTools();
    }
}

}  // namespace

WalletBar::WalletBar(Node& screen, Node& gate, WalletBarPlace place)
    : gate_(gate),
      storeParent_(place.storeParent ? *place.storeParent : screen),
      storeZ_(place.storeZ),
      tapSound_(place.tapSound),
      coinTarget_{place.firstX - kCoinTargetLeft, place.y},
      cells_{makeCell(screen, 0, place), makeCell(screen, 1, place), makeCell(screen, 2, place)} {
    refresh();
}

// Cells stand at firstX + 200 * index, so 330, 530 and 730 by default. The "10" holds the label
// until refresh writes the balance.
WalletBar::Cell WalletBar::makeCell(Node& screen, int index, const WalletBarPlace& place) {
    auto& panel = screen.add<Sprite>({.at = {place.firstX + kCellSpacing * static_cast<float>(index), place.y}},
                                     "RewardCoinPanel.png");
    panel.add<Sprite>({.at = kIconAt.at(index)}, fmt::format("RewardCoinDiamond_{}.png", index + 1));
    auto& plus = panel.add<Sprite>({.at = kPlusAt}, "RewardCoinDiamond_PlusBtn.png");
    auto& amount = panel.add<Label>({.at = panel.center() + Vec2{0, 3}, .z = 1, .anchor = place.amountAnchor}, "10",
                                    TextStyle{.font = "upcjb.ttf", .size = place.amountSize, .box = {69, 26}});
    return {panel, plus, amount};
}

void WalletBar::refresh() {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        cells_.at(i).amount.setText(fmt::format("{}", balanceOf(i)));
}

bool WalletBar::tap(Vec2 at) {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        Cell& cell = cells_.at(i);
        if (!cell.plus.contains(at) && !cell.panel.contains(at)) continue;
        tapSound_();
        TapEffect(cell.panel);
        // Input comes back in the last step on the gate, 100 + 800 = 900 ms later, so the gate has
        // to keep running until then.
        input().setEnabled(false);
        cell.plus.run(tintTo(200ms, kPressedPlus), tintTo(200ms, kWhite));
        // The bar itself must outlive the first 100 ms, as the callback uses it. The cell order
        // has to match the values of Wallet.
        gate_.run(
            wait(kStoreAfter), [this, i] { openStore(storeParent_, storeZ_, static_cast<Wallet>(i)); },
            wait(kLockAfterStore), [] { input().setEnabled(true); });
        return true;
    }
    return false;
}

}  // namespace parvola
