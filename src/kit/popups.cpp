/*
 * Opens the store and the not-enough popup through two registered function pointers; while a
 * pointer is null, because its setter has not run or was given null, the call only logs a warning
 * and opens nothing.
 */
#include "kit/popups.h"

#include "engine/base/log.h"

namespace parvola {
namespace {

PopupOpener storeOpener = nullptr;
PopupOpener notEnoughOpener = nullptr;

void open(PopupOpener opener, const char* what, Node& parent, int z, Wallet which) {
    if (!opener) {
        logWarning("there is no {} to open", what);
        return;
    }
    opener(parent, z, which);
}

}  // namespace

void setStoreOpener(PopupOpener opener) { storeOpener = opener; }
void setNotEnoughOpener(PopupOpener opener) { notEnoughOpener = opener; }

void openStore(Node& parent, int z, Wallet section) { open(storeOpener, "store", parent, z, section); }
void openNotEnough(Node& parent, int z, Wallet lack) { open(notEnoughOpener, "not-enough popup", parent, z, lack); }

}  // namespace parvola
