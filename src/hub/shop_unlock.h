#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"

// Which shops are open, and how a locked one looks and answers. Shops are counted from 0 here: index 3 is shop 4.

namespace parvola {

constexpr int kShopOpenFromStart = 3;
inline constexpr std::array<const char*, 4> kShopNames{"Magical Cone Shop", "Scoop Parvola", "Utterly Parvola",
                                                       "Creamy Happiness Shop"};
/// The star total over all shops that opens each of the others.
inline constexpr std::array kUnlockStars{75, 150, 225};
/// The diamonds that open a shop at once.
inline constexpr std::array kEarlyUnlockPrice{50, 100, 150, 0};

constexpr int kLockLineTag = 216;
constexpr int kLockSignTag = 210;
constexpr int kEarlyUnlockTag = 211;
constexpr int kShopActionTag = 100;
constexpr int kEarlyUnlockActionTag = 500;
/// A locked shop's button is a shade short of opaque.
constexpr int kLockedOpacity = 254;
constexpr auto kShopFont = "Soft Marshmallow.otf";

/// By the saved flag, or by the stars. Open is for good: the flag is never cleared and stars never fall.
bool isShopOpen(int index, int starTotal);
/// Stores the flag of a shop that the stars have just opened; returns whether that happened now.
bool opensByStarsNow(int index, int starTotal);
void markShopOpen(int index);

std::string shopPicture(int index);

/// The grey look, the lock ribbon and the early-unlock button, which calls `onEarlyUnlock`.
void lockShopButton(Button& shop, int index, Button::Callback onEarlyUnlock);
/// Back to the open look, without the ribbon and the early-unlock button.
void unlockShopButton(Button& shop, int index);
/// The stars that the shop needs, for about 3.6 s, during which the button takes no touch.
void showLockedMessage(Button& shop, int index);
/// The burst over a shop that has just been bought, on `screen` above all else there.
void UnlockEffect(Node& screen, Node& shop);

}  // namespace parvola
