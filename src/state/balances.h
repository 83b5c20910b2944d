#pragma once

// What the player owns. No spend is refused here: callers test the balance first.

namespace parvola {

int getCoin();
/// A negative amount spends.
void INCCoin(int amount);

int getDiamond();
void INCDiamond(int amount);
/// Stops at 0.
void DECDiamond(int amount);

int getTools();
void INCTools(int amount);
void DECTools(int amount);

enum PowerUpKind { kMoreCustomers, kServeDirectly, kExtraTips, kMoreTime, kNoSpoiling, kPowerUpKinds };

/// How many of a kind the player has in stock.
int getManagePowerUPInView(int kind);
void SetManagePowerUPInView(int kind, int count);
/// Adds to the stock of a kind, with saturation: a stored stock can be any number.
void INCManagePowerUPInView(int kind, int amount);
/// Whether a kind is active in the level.
bool getPowerUP(int kind);
void SetPowerUP(int kind, bool on);

}  // namespace parvola
