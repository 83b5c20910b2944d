/*
 * Runs the engine for a test one frame at a time, on a clock that the test controls. Taps, drags,
 * keys and `advance` all go through `frame`, which gives the input, moves the clock, advances the
 * engine and then calls `afterFrame`. Lookups by picture or text walk the current scene for nodes
 * that can be seen. Drawing happens only on request, and the destructor compares the resources
 * reported as broken with those that the test expects.
 */
#include "support/stage.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "bridge/host_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "state/globals.h"

namespace parvola {
namespace {

/// `PARVOLA_SHOTS_SIZE=1920x1080` draws the screenshots at that size, into `build/shots/1920x1080/`.
std::optional<std::pair<int, int>> shotSize() {
    const char* size = std::getenv("PARVOLA_SHOTS_SIZE");
    int width = 0;
    int height = 0;
    // Both numbers must be read: "1920x1080" gives 2 matches, while "1920" gives 1 and counts as
    // no size at all.
    if (size == nullptr || std::sscanf(size, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::pair{width, height};
}

bool canBeSeen(const Node& node) {
    // The node's own rectangle is cut to the window, so a node half outside still counts and one
    // wholly outside is left without area.
    const Rect inWindow = node.toWindow()(Rect{{}, node.size()}).intersected({{}, kWindowSize});
    return node.isShown() && node.opacity() > 0 && inWindow.size.hasArea();
}

template <class T>
T* topmostSeen(Node& root, const auto& matches) {
    T* found = nullptr;
    root.walk([&](Node& node) {
        // A later match replaces an earlier one, so the result is the topmost as long as `walk`
        // goes from back to front.
        if (auto* typed = dynamic_cast<T*>(&node); typed && matches(*typed) && canBeSeen(node)) found = typed;
    });
    return found;
}

}  // namespace

// `std::tm` counts months from 0 and years from 1900, so March 2026 becomes 2 and 126. The -1 lets
// `mktime` work out daylight saving itself. It uses the zone in force at the call, so a `TimeZone`
// has to be set up before this.
Moment localMoment(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The recorders, `time_` and `window_` are declared before `engine_`, so they exist when it is
// built and outlive it. The clock reads `time_` through `this`, so `setClock` takes effect at
// once.
Stage::Stage(const StageOptions& options)
    : time_(options.time),
      engine_({.resourceFolder = options.resourceFolder,
               .dataFolder = options.dataFolder,
               .platform = platform,
               .speaker = speaker,
               .clock = [this] { return time_; },
               .seed = options.seed}) {
    if (options.draws) {
        WindowOptions window{.offscreen = true};
        if (const auto size = shotSize()) std::tie(window.width, window.height) = *size;
        // Written after the size from the environment, so a test's own size wins over it.
        if (options.windowSize.hasArea()) {
            window.width = static_cast<int>(options.windowSize.width);
            window.height = static_cast<int>(options.windowSize.height);
        }
        window_ = std::make_unique<Window>(window);
    }
    // These are shared by the whole process, so each stage starts them afresh and no test sees
    // what an earlier one left.
    globals = {};
    hostState = {};
    setHost(host);
    director().replaceScene(std::make_shared<Scene>());
    // One whole frame of no length: the engine has made a step before the test begins, and the
    // clock still shows the given time.
    frame(0s);
}

Stage::~Stage() {
    std::set<std::string> broken = resources().broken();
    // Tolerated names go first and the rest must match exactly, so an expected name that was not
    // reported fails too. A name should not be both tolerated and expected.
    if (tolerated_) std::erase_if(broken, tolerated_);
    EXPECT_EQ(broken, expectedBroken_) << "resources that are missing or malformed";
}

void Stage::frame(Seconds frameTime, const std::function<void()>& giveInput) {
    const Store::Batch inputAndTime{store()};
    if (giveInput) giveInput();
    // A sixtieth of a second is no whole number of clock ticks, so the clock's share is rounded.
    // It moves before the engine, so code that asks for the time during the step gets the new one.
    time_ += std::chrono::round<Moment::duration>(frameTime);
    engine_.advance(frameTime);
    if (afterFrame) afterFrame(frameTime);
}

void Stage::advance(Seconds duration, Seconds frameTime) {
    // `advance(40ms)` runs frames of about 16.7, 16.7 and 6.7 ms.
    for (Seconds done{}; !hasReached(done, duration); done += frameTime) frame(std::min(frameTime, duration - done));
}

void Stage::tap(Vec2 at) {
    frame(kFrame, [at] {
        input().touchBegan(at);
        input().touchEnded(at);
    });
}

void Stage::tap(const std::string& picture) {
    const Sprite* sprite = find(picture);
    // On failure this returns from the method, so the null sprite is not dereferenced below.
    ASSERT_TRUE(sprite) << picture << " is not on screen";
    tap(*sprite);
}

void Stage::tapButton(int actionTag) {
    const Button* found = nullptr;
    // Unlike `find`, this does not ask whether the button can be seen, and the last match in the
    // walk wins.
    scene().walk([&](Node& node) {
        const auto* candidate = dynamic_cast<const Button*>(&node);
        if (candidate && candidate->actionTag() == actionTag) found = candidate;
    });
    ASSERT_TRUE(found) << "no button " << actionTag;
    tap(*found);
}

void Stage::drag(Vec2 from, Vec2 to, Seconds duration) {
    // A drag of 40 ms gives 2 moves, which with the touch's start and end makes 4 frames. One
    // shorter than a frame still gets one move, and the last move is at `to`.
    const int steps = std::max(1, static_cast<int>(duration / kFrame));
    frame(kFrame, [from] { input().touchBegan(from); });
    for (int step = 1; step <= steps; ++step) {
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        frame(kFrame, [at] { input().touchMoved(at); });
    }
    frame(kFrame, [to] { input().touchEnded(to); });
}

void Stage::key(int keyCode) {
    frame(kFrame, [keyCode] { input().keyReleased(keyCode); });
}

Sprite* Stage::find(const std::string& picture) const {
    return topmostSeen<Sprite>(scene(), [&](const Sprite& sprite) { return sprite.picture().name == picture; });
}

bool Stage::showsText(const std::string& text) const {
    return topmostSeen<Label>(scene(), [&](const Label& label) { return label.text() == text; });
}

Image Stage::draw() {
    window().draw(director());
    return window().capture();
}

void Stage::screenshot(const std::string& name) {
    auto folder = buildFolder().parent_path() / "shots";
    if (const auto size = shotSize()) folder /= fmt::format("{}x{}", size->first, size->second);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(draw().savePng(folder / (name + ".png")));
}

Color pixelAt(const Image& frame, Vec2 at) {
    // Window points count upwards and image rows downwards, hence the flip: a point a quarter of
    // the way up lies three quarters down the image. The point must be left of the window's right
    // edge and above its bottom edge.
    const Vec2 pixel = Size{frame.width, frame.height}.at({at.x / kWindowSize.width, 1 - at.y / kWindowSize.height});
    return frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

std::ostream& operator<<(std::ostream& out, Vec2 point) { return out << '(' << point.x << ", " << point.y << ')'; }

std::ostream& operator<<(std::ostream& out, Color color) {
    // The unary plus turns each channel into an int, so that a byte is printed as a number and not
    // as a character.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace parvola
