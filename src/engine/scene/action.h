#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/base/seconds.h"
#include "engine/scene/ease.h"

namespace parvola {

class Node;

/// A running action's share of one frame.
struct Turn {
    Seconds time;  ///< not yet used up; an action that ends leaves the rest to the next one
    const bool& stopped;
    const bool& held;

    /// A callback has just stopped or paused this very action.
    bool isInterrupted() const { return stopped || held; }
};

/// An action under way on one node. Uses up the turn's time and says whether it has ended.
using Runner = std::function<bool(Turn&)>;

/// A description of something that a node does over time. It is a plain value: copy it, and run it as often as needed.
/// Any callback is an action too, of no length.
class Action {
public:
    explicit Action(std::function<Runner(Node&)> begin) : begin_(std::move(begin)) {}

    template <std::invocable Callback>
    Action(Callback callback)
        : begin_([callback = std::move(callback)](Node&) -> Runner {
              return [callback](Turn&) {
                  callback();
                  return true;
              };
          }) {}

    Runner beginOn(Node& node) const { return begin_(node); }

private:
    std::function<Runner(Node&)> begin_;
};

constexpr int kForever = -1;

Action wait(Seconds duration);
Action sequence(std::vector<Action> steps);
/// Lasts as long as the longest of its actions.
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}

template <std::convertible_to<Action>... Actions>
Action together(Actions... actions) {
    return together(std::vector<Action>{Action(std::move(actions))...});
}

template <std::convertible_to<Action>... Steps>
Action forever(Steps... steps) {
    return repeat(kForever, sequence(std::move(steps)...));
}

// The building blocks of new actions.

/// Does something to the node, at once.
Action instant(std::function<void(Node&)> change);

/// An action that is put together only when its turn comes.
Action lazily(std::function<Action(Node&)> make);

/// Sets a node's state for a progress, which is exactly 1 at the end.
using Pose = std::function<void(float)>;

/// `begin` reads the start values off the node when the action's turn comes.
Action tween(Seconds duration, Ease ease, std::function<Pose(Node&)> begin);

}  // namespace parvola
