#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

#include "engine/engine.h"
#include "engine/widgets/sprite.h"
#include "engine/window/window.h"
#include "support/files.h"
#include "support/recorders.h"

namespace parvola {

constexpr Seconds kFrame = 1.0s / 60;

/// In the machine's time zone.
Moment localMoment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

struct StageOptions {
    bool draws = false;  ///< off screen; otherwise nothing is drawn at all
    Size windowSize;     ///< in pixels; without one, as the window opens, or as PARVOLA_SHOTS_SIZE says
    std::uint32_t seed = 1;
    Moment time = localMoment(2026, 3, 14);  ///< the clock runs on from here with the game's time
    std::filesystem::path dataFolder;        ///< without one, nothing is saved
    std::filesystem::path resourceFolder = buildFolder() / "resources";
};

/// The engine with an empty scene, a set clock, a seed and recorders all around it.
/// It fails the test if any resource was missing or malformed.
class Stage {
public:
    explicit Stage(const StageOptions& options = {});
    ~Stage();

    Scene& scene() const { return *director().scene(); }

    /// In frames of `frameTime`, the last of which may be shorter.
    void advance(Seconds duration, Seconds frameTime = kFrame);
    void setClock(Moment time) { time_ = time; }

    // Each of these is one frame with its input, or several for a drag. Points are window coordinates.
    void tap(Vec2 at);
    void tap(const Node& node) { tap(node.toWindow()(node.center())); }
    /// The topmost shown sprite with that picture.
    void tap(const std::string& picture);
    /// The button of that action tag; it fails the test where none is in the scene.
    void tapButton(int actionTag);
    void drag(Vec2 from, Vec2 to, Seconds duration = 200ms);
    void key(int keyCode);

    /// The topmost sprite with that picture which can be seen: shown, not clear, and with area in the window.
    Sprite* find(const std::string& picture) const;
    bool shows(const std::string& picture) const { return find(picture) != nullptr; }
    bool showsText(const std::string& text) const;

    // These need `draws`.
    Window& window() { return *window_; }
    Image draw();
    /// Writes `build/shots/<name>.png`.
    void screenshot(const std::string& name);

    /// For a test about broken resources: exactly these must have been reported.
    void expectBroken(std::set<std::string> names) { expectedBroken_ = std::move(names); }
    /// For resources that are known to be still to come: these may be missing, or not.
    void tolerateBroken(std::function<bool(const std::string&)> isTolerated) { tolerated_ = std::move(isTolerated); }

    /// Called after every frame with its length, for a test that watches the game as it runs.
    std::function<void(Seconds)> afterFrame;

    RecordingHost host;
    RecordingPlatform platform;
    RecordingSpeaker speaker;

private:
    void frame(Seconds frameTime, const std::function<void()>& giveInput = {});

    Moment time_;
    std::unique_ptr<Window> window_;
    Engine engine_;
    std::set<std::string> expectedBroken_;
    std::function<bool(const std::string&)> tolerated_;
};

/// The drawn pixel at a point in window coordinates.
Color pixelAt(const Image& frame, Vec2 at);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Color color);

}  // namespace parvola
