#include "kit/routes.h"

#include <map>

#include "engine/base/log.h"

namespace parvola {
namespace {

std::map<Route, SceneFactory> factories;

}  // namespace

void setRoute(Route route, SceneFactory factory) { factories[route] = factory; }

void goTo(Route route, Transition transition) {
    if (!factories.contains(route)) {
        // The screen that asks has already switched its input off, so staying would strand the player.
        logWarning("route {} leads to no scene; returning to the title", static_cast<int>(route));
        route = Route::Title;
    }
    director().replaceScene(factories.at(route)(), transition);
}

}  // namespace parvola
