#pragma once

// What a new installation starts with. Each of these does nothing once it has been done.

namespace parvola {

void grantStartingWallet();

// Each leaves its shop as the current one when it seeds it.
void InitShop1();
void InitShop2();
void InitShop3();
void InitShop4();

}  // namespace parvola
