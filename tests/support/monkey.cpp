/*
 * Feeds the game random input and looks for broken rules after every round. `play` gives one
 * input, lets a random number of frames pass and asks `fault` for a verdict, stopping at the first
 * that is not empty. Meanwhile a hook on the game's frames adds up how long input has been
 * refused, which `fault` reads. All random choices draw on one seeded generator, so adding or
 * reordering a draw changes what a given seed plays.
 */
#include "support/monkey.h"

#include <sstream>

#include "app/application.h"
#include "shops/shop_scene.h"
#include "state/balances.h"

namespace parvola {
namespace {

constexpr Seconds kLongestShut = 15s;

// The node's box is clipped to the window, so a node that lies wholly outside it or has no area
// does not count.
bool canBeSeen(const Node& node) {
    const Rect inWindow = node.toWindow()(Rect{{}, node.size()}).intersected({{}, kWindowSize});
    return node.isShown() && node.opacity() > 0 && inWindow.size.hasArea();
}

bool takesInput() { return input().isEnabled() && director().takesInput(); }

/// Also while a transition runs, in which the scene going out may still be the shop.
bool isInAShop() {
    if (director().isInTransition()) return true;
    bool found = false;
    director().scene()->walk([&found](Node& node) { found = found || dynamic_cast<ShopScene*>(&node) != nullptr; });
    return found;
}

}  // namespace

std::string Monkey::play(int inputs) {
    // One frame that takes input sets the count back to zero: 10 s shut, one open frame and 10 s
    // more give a longest of 10 s, not 20.
    game_.afterFrame = [this](Seconds frameTime) {
        shut_ = takesInput() || inBackground_ ? 0s : shut_ + frameTime;
        longestShut_ = std::max(longestShut_, shut_);
    };
    std::string found;
    // `done_` carries over between calls, so `inputs` is a running total. The input that brings a
    // fault is counted too, as the step runs before the condition is tested.
    for (; done_ < inputs && found.empty(); ++done_) {
        giveInput();
        idle();
        found = fault();
    }
    game_.afterFrame = nullptr;
    return found;
}

void Monkey::giveInput() {
    const float kind = uniform();
    // The bounds are cumulative: of 100 inputs about 55 are taps on a target, 10 taps anywhere, 10
    // double taps, 13 drags, 7 back keys and 5 trips to the background.
    if (kind < 0.55f) {
        game_.tap(target());
    } else if (kind < 0.65f) {
        game_.tap(anywhere());
    } else if (kind < 0.75f) {
        const Vec2 at = target();
        game_.tap(at);
        game_.tap(at);
    } else if (kind < 0.88f) {
        const Vec2 from = target();
        game_.drag(from, uniform() < 0.5f ? target() : anywhere(), uniform() * 600ms + 20ms);
    } else if (kind < 0.95f) {
        game_.key(kBackKey);
    } else {
        inBackground_ = true;
        application().enterBackground();
        idle();
        if (uniform() < 0.5f) game_.tap(target());
        inBackground_ = false;
        application().enterForeground();
    }
}

void Monkey::idle() {
    const int frames = std::uniform_int_distribution{0, 40}(random_);
    for (int frame = 0; frame < frames; ++frame) {
        const Seconds length = unevenFrame();
        game_.advance(length, length);
    }
}

Seconds Monkey::unevenFrame() {
    const float kind = uniform();
    if (kind < 0.7f) return kFrame;
    if (kind < 0.85f) return 2 * kFrame;
    if (kind < 0.95f) return uniform() * 100ms + 1ms;
    return 300ms;  // a stall, longer than the frame clamp
}

Vec2 Monkey::target() {
    std::vector<const Node*> seen;
    game_.scene().walk([&seen](Node& node) {
        if (dynamic_cast<Sprite*>(&node) && canBeSeen(node)) seen.push_back(&node);
    });
    if (seen.empty()) return anywhere();
    // Later in the walk is higher up; the cube leans the choice towards the top.
    const float lean = uniform();
    // With 100 nodes a lean of 0.5 gives 99 - 12 = 87. Should the product reach 100, the unsigned
    // subtraction wraps to a huge number, which `min` brings back to the last node.
    const auto index = seen.size() - 1 - static_cast<std::size_t>(lean * lean * lean * static_cast<float>(seen.size()));
    const Node& node = *seen.at(std::min(index, seen.size() - 1));
    const Rect inWindow = node.toWindow()(Rect{{}, node.size()}).intersected({{}, kWindowSize});
    return inWindow.origin +
           Vec2{inWindow.size.width * (0.2f + 0.6f * uniform()), inWindow.size.height * (0.2f + 0.6f * uniform())};
}

Vec2 Monkey::anywhere() { return {uniform() * kWindowSize.width, uniform() * kWindowSize.height}; }

std::string Monkey::fault() const {
    std::ostringstream said;
    for (const auto& [name, value] :
         {std::pair{"coins", getCoin()}, {"diamonds", getDiamond()}, {"tools", getTools()}}) {
        if (value < 0) said << name << " at " << value << "; ";
    }
    for (int kind = 0; kind < kPowerUpKinds; ++kind) {
        if (getManagePowerUPInView(kind) < 0)
            said << "power-up " << kind << " at " << getManagePowerUPInView(kind) << "; ";
    }
    if (!isInAShop()) {
        for (const auto& [id, effect] : game_.speaker.unstopped) {
            if (effect.loops) said << effect.name << " loops outside its shop; ";
        }
    }
    if (longestShut_ > kLongestShut) said << "no input taken for " << longestShut_.count() << " s; ";
    return said.str();
}

}  // namespace parvola
