#pragma once

#include "engine/scene/node.h"

namespace parvola {

/// The three things the player owns, and the three sections of the store.
enum class Wallet { Coins = 0, Diamonds = 1, Tools = 2 };

constexpr int kStoreTag = 3636;

/// What opens one of the popups that many screens share: the store, and the popup that says the wallet lacks
/// something and offers the store. `app/` says what opens each, as it does for routes.
using PopupOpener = void (*)(Node& parent, int z, Wallet which);

void setStoreOpener(PopupOpener opener);
void setNotEnoughOpener(PopupOpener opener);

/// Opens the store over `parent` on a section.
void openStore(Node& parent, int z, Wallet section);
/// Opens the popup that says the wallet lacks coins, diamonds or tools.
void openNotEnough(Node& parent, int z, Wallet lack);

}  // namespace parvola
