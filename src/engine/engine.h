#pragma once

#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/scene/message_box.h"
#include "engine/services/audio.h"
#include "engine/services/platform.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "engine/video/fonts.h"
#include "engine/video/resources.h"

namespace parvola {

/// All that the engine takes from the outside world.
struct Surroundings {
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;  ///< empty: nothing is saved
    Platform& platform;
    Speaker& speaker;
    WallClock clock;
    std::uint32_t seed = 0;
};

/// Owns the services behind `director()`, `store()`, `audio()` and their like. One exists at a time.
/// It needs no window: whoever runs it calls `advance`, and draws the director if there is something to draw on.
class Engine {
public:
    /// Throws `StartupError` if the save cannot be opened safely.
    explicit Engine(Surroundings outside);
    Engine(const Engine&) = delete;
    ~Engine();

    static bool exists();

    /// One frame of game time; its writes to the store are one transaction.
    void advance(Seconds frameTime);

    Surroundings surroundings;
    Random random;
    Resources resources;
    Fonts fonts;
    Audio audio;
    Store store;
    Director director;
    Input input;
    MessageShowing messages;
};

}  // namespace parvola
