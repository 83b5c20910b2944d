/*
 * Reads and writes the player's coins, diamonds, tools and power-ups directly in the store, with
 * no copy held in memory.
 */
#include "state/balances.h"

#include "engine/services/store.h"
#include "state/keys.h"

namespace parvola {

int getCoin() { return store().getInt(keys::kCoins); }
void INCCoin(int amount) { store().add(keys::kCoins, amount); }

int getDiamond() { return store().getInt(keys::kDiamonds); }
void INCDiamond(int amount) { store().add(keys::kDiamonds, amount); }

// Taking 8 from 5 stores -3 and then 0. The caller isn't told of the shortfall.
void DECDiamond(int amount) {
    INCDiamond(-amount);
    if (getDiamond() < 0) store().setInt(keys::kDiamonds, 0);
}

int getTools() { return store().getInt(keys::kTools); }
void INCTools(int amount) { store().add(keys::kTools, amount); }
void DECTools(int amount) { INCTools(-amount); }

int getManagePowerUPInView(int kind) { return store().getInt(keys::powerUpStock(kind)); }
void SetManagePowerUPInView(int kind, int count) { store().setInt(keys::powerUpStock(kind), count); }
void INCManagePowerUPInView(int kind, int amount) { store().add(keys::powerUpStock(kind), amount); }

// The active flag and the stock have separate keys, so switching a power-up on takes nothing from
// its stock.
bool getPowerUP(int kind) { return store().getBool(keys::powerUpActive(kind)); }
void SetPowerUP(int kind, bool on) { store().setBool(keys::powerUpActive(kind), on); }

}  // namespace parvola
