/*
 * Holds the address of the current host, so setHost must run before host() is used.
 */
#include "bridge/host.h"

namespace parvola {
namespace {

Host* current = nullptr;

}  // namespace

void setHost(Host& host) { current = &host; }

Host& host() { return *current; }

}  // namespace parvola
