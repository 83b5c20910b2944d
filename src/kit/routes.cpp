#include "kit/routes.h"

#include <map>

#include "engine/base/log.h"

namespace parvola {
namespace {

std::map<Route, SceneFactory> factories;

}  // namespace

void setRoute(Route route, SceneFactory factory) { factories[route] = factory; }

void goTo(Route route, Transition transition) {
    auto scene = factories.contains(route) ? factories.at(route)() : nullptr;
    if (!scene) {
        // The screen that asks has already switched its input off, so staying would strand the player.
        logWarning("route {} leads to no scene; returning to the title", static_cast<int>(route));
        scene = factories.at(Route::Title)();
    }
    director().replaceScene(std::move(scene), transition);
}

}  // namespace parvola
