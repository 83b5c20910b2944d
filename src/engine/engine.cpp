/*
 * Builds the engine's services and lets free functions reach them through one pointer to the
 * living engine. The accessors follow that pointer unchecked, so they may be called only from the
 * constructor's body until the destructor clears it.
 */
#include "engine/engine.h"

#include <cassert>

namespace parvola {
namespace {

Engine* current = nullptr;

}  // namespace

// Members are built in the order the class declares them, not the order written here:
// `surroundings` has to stay first, and `resources` ahead of `fonts` and `audio`.
Engine::Engine(Surroundings outside)
    : surroundings(std::move(outside)),
      random(surroundings.seed),
      resources(surroundings.resourceFolder),
      fonts(resources),
      audio(surroundings.speaker, resources),
      store(surroundings.dataFolder, surroundings.platform),
      input(director) {
    assert(!current);
    current = this;
}

Engine::~Engine() {
    director = {};  // nodes may still ask for a service as they go
    current = nullptr;
}

bool Engine::exists() { return current != nullptr; }

void Engine::advance(Seconds frameTime) {
    const Store::Batch frame{store};
    director.advance(frameTime);
    messages.showWaiting(surroundings.platform);
}

Director& director() { return current->director; }
Input& input() { return current->input; }
Audio& audio() { return current->audio; }
Fonts& fonts() { return current->fonts; }
Platform& platform() { return current->surroundings.platform; }
Random& rng() { return current->random; }
Resources& resources() { return current->resources; }
Store& store() { return current->store; }
Moment now() { return current->surroundings.clock(); }

std::tm localTime() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

Moment fromLocalTime(std::tm local) {
    // Makes `mktime` work out whether daylight saving holds on that date, since a flag carried
    // over from another date could be an hour off.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace parvola
