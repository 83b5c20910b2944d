#include <fmt/format.h>

#include <array>

#include "engine/video/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/skeleton.h"
#include "kit/texts.h"
#include "support/game.h"

namespace parvola {
namespace {

// The game's order of customer types.
constexpr std::array kCustomers{"OldMan-1", "OldWoman-1", "Boy-1", "Girl1", "Man-1", "Woman-1"};

/// A moment of an animation that tells what it is.
struct Still {
    const char* animation;
    Seconds at;
};

constexpr std::array kEveryPose{
    Still{"Idle", 1s},        Still{"Idle_EB", 880ms},  Still{"Walk", 200ms},      Still{"Happy", 450ms},
    Still{"Random-1", 600ms}, Still{"Random-2", 700ms}, Still{"Sad", 1s},          Still{"Sad2", 800ms},
    Still{"Angry", 500ms},    Still{"Cry", 900ms},      Still{"FullHappy", 450ms}, Still{"FullHappy2", 400ms},
    Still{"Done", 450ms},
};

/// A flat rectangle, for the backdrop and the counter.
class Panel : public Node {
public:
    Panel(Rect area, Color color) : area_(area), color_(color) {}

private:
    void paint(Canvas& canvas, const Transform& toWindow) const override { canvas.fill(area_, toWindow, color_); }

    Rect area_;
    Color color_;
};

constexpr Color kBackdrop{255, 241, 232};
constexpr Color kCounter{240, 184, 96, 225};  // lets the hidden part show through a little
constexpr Color kCounterEdge{201, 134, 54};
constexpr Color kInk{91, 42, 29};
// The game hides a customer below this, in the skeleton's own units.
constexpr float kCounterTop = -150;

/// Covers the title screen.
Node& addBoard(Game& game) {
    Node& board = game.scene().add<Node>({.z = 1000});
    board.add<Panel>({}, Rect{{0, 0}, kWindowSize}, kBackdrop);
    return board;
}

void addHeading(Node& board, Vec2 at, const std::string& text, float size = 20) {
    board.add<Label>({.at = at}, text, TextStyle{.font = kSystemFont, .size = size, .color = kInk});
}

struct Counter {
    float width;  ///< in the board's units
    float depth;  ///< in the skeleton's units
};

/// A customer at `at`, stopped at `pose`, behind a counter as in a shop.
void addCustomer(Node& board, const char* type, Vec2 at, float scale, const Still& pose, Counter counter,
                 bool mirrored = false) {
    auto& figure =
        board.add<Skeleton>({.at = at, .scale = scale}, std::string{type} + ".json", std::string{type} + ".atlas");
    if (mirrored) figure.setScaleX(-scale);
    figure.play(pose.animation, Skeleton::Repeat::Looping);
    figure.after("pose", pose.at, [&figure] { figure.pause(); });
    const float top = kCounterTop * scale;
    board.add<Panel>({.at = at},
                     Rect{{-counter.width / 2, top - counter.depth * scale}, {counter.width, counter.depth * scale}},
                     kCounter);
    board.add<Panel>({.at = at}, Rect{{-counter.width / 2, top - 3}, {counter.width, 3}}, kCounterEdge);
}

}  // namespace

TEST(Shots, customers_moods) {
    Game game{{.draws = true}};
    Node& board = addBoard(game);
    constexpr std::array kMoods{Still{"Idle", 1s},     Still{"Happy", 450ms}, Still{"Sad", 1s},
                                Still{"Angry", 500ms}, Still{"Cry", 900ms},   Still{"FullHappy", 450ms}};
    constexpr float kRow = 122;
    for (std::size_t column = 0; column < kMoods.size(); ++column) {
        const float x = 190 + 150 * static_cast<float>(column);
        addHeading(board, {x, 750}, kMoods[column].animation);
        for (std::size_t row = 0; row < kCustomers.size(); ++row) {
            const float y = 665 - kRow * static_cast<float>(row);
            if (column == 0) addHeading(board, {55, y - 20}, kCustomers[row], 17);
            addCustomer(board, kCustomers[row], {x, y}, 0.36f, kMoods[column], {150, 60});
        }
    }
    game.advance(1.1s);
    game.screenshot("customers_moods");
}

TEST(Shots, customers_walk) {
    Game game{{.draws = true}};
    Node& board = addBoard(game);
    constexpr std::array kMoments{0ms, 100ms, 200ms, 400ms, 600ms, 200ms};
    constexpr float kRow = 122;
    for (std::size_t column = 0; column < kMoments.size(); ++column) {
        const float x = 190 + 150 * static_cast<float>(column);
        const bool mirrored = column + 1 == kMoments.size();
        addHeading(board, {x, 750},
                   fmt::format("Walk {} ms{}", kMoments[column].count(), mirrored ? ", mirrored" : ""));
        for (std::size_t row = 0; row < kCustomers.size(); ++row) {
            const float y = 665 - kRow * static_cast<float>(row);
            if (column == 0) addHeading(board, {55, y - 20}, kCustomers[row], 17);
            addCustomer(board, kCustomers[row], {x, y}, 0.36f, {"Walk", kMoments[column]}, {150, 60}, mirrored);
        }
    }
    game.advance(700ms);
    game.screenshot("customers_walk");
}

/// Every animation of one customer, large.
class customers_one_by_one : public testing::TestWithParam<const char*> {};

TEST_P(customers_one_by_one, every_animation) {
    Game game{{.draws = true}};
    Node& board = addBoard(game);
    for (std::size_t index = 0; index < kEveryPose.size(); ++index) {
        const bool top = index < 7;
        const float x = 75 + 146 * static_cast<float>(top ? index : index - 7) + (top ? 0.0f : 73.0f);
        const float y = top ? 560 : 190;
        addHeading(board, {x, y + 190}, kEveryPose[index].animation, 18);
        addCustomer(board, GetParam(), {x, y}, 0.56f, kEveryPose[index], {146, 130});
    }
    game.advance(1.1s);
    game.screenshot(std::string{"customers_"} + GetParam());
}

std::string testName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shots, customers_one_by_one, testing::ValuesIn(kCustomers), testName);

}  // namespace parvola
