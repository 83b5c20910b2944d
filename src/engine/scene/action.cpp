/*
 * Builds timed behaviour from small parts: an `Action` is a recipe, and beginning it on a node
 * gives a `Runner` that is called with each frame's `Turn`. A runner leaves the time it did not
 * need in the turn, so a chain goes on to its next step within the same frame. Progress belongs to
 * the runner, so one recipe can be under way several times. Chains and instant changes keep a bare
 * pointer or reference to their node, which has to outlive them.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <memory>

namespace parvola {
namespace {

/// Runs `count` actions one after the other (endlessly for a negative count), each with the time the last one left.
class Chain {
public:
    using Source = std::function<const Action&(int index)>;

    Chain(Node& node, int count, Source source) : node_(&node), count_(count), source_(std::move(source)) {}

    bool operator()(Turn& turn) {
        // With a negative count the index stays at 0 and never meets it. A count of 0 ends at once
        // and leaves the turn's time untouched.
        while (index_ != count_) {
            if (turn.isInterrupted()) return false;
            const bool beginsNow = !current_;
            const Seconds timeBefore = turn.time;
            // Begun only now, so that the step reads the start values that the one before it left
            // on the node.
            if (beginsNow) current_ = source_(index_).beginOn(*node_);
            if (!current_(turn)) return false;
            current_ = nullptr;
            if (count_ >= 0) {
                ++index_;
            } else if (beginsNow && turn.time == timeBefore) {
                // Without this, repeating a bare callback would never leave the loop. A 10 ms
                // action given 25 ms still runs twice and gets 5 ms into its third round.
                return false;  // an endless repeat of no length: once a frame
            }
        }
        return true;
    }

private:
    Node* node_;
    int count_;
    Source source_;
    int index_ = 0;
    Runner current_;
};

/// Gives each runner the same turn and drops those that end.
bool advanceSideBySide(std::vector<Runner>& runners, Turn& turn) {
    // The group ends with its longest action, so the smallest remainder is passed on: if two
    // runners leave 70 ms and 20 ms, the next step gets 20 ms.
    Seconds leftByAll = turn.time;
    for (Runner& runner : runners) {
        if (turn.isInterrupted()) break;
        Turn own = turn;
        if (runner(own)) runner = nullptr;
        leftByAll = std::min(leftByAll, own.time);
    }
    std::erase(runners, nullptr);
    turn.time = leftByAll;
    return runners.empty();
}

}  // namespace

Action wait(Seconds duration) {
    return tween(duration, linear, [](Node&) { return [](float) {}; });
}

Action sequence(std::vector<Action> steps) {
    // The steps are shared with the runner, which may outlive the action it was begun from.
    return Action{[shared = std::make_shared<const std::vector<Action>>(std::move(steps))](Node& node) -> Runner {
        return Chain{node, static_cast<int>(shared->size()),
                     [shared](int index) -> const Action& { return (*shared)[index]; }};
    }};
}

Action repeat(int times, Action action) {
    return Action{[times, shared = std::make_shared<const Action>(std::move(action))](Node& node) -> Runner {
        return Chain{node, times, [shared](int) -> const Action& { return *shared; }};
    }};
}

Action together(std::vector<Action> actions) {
    return Action{[actions = std::move(actions)](Node& node) -> Runner {
        std::vector<Runner> runners;
        runners.reserve(actions.size());
        for (const Action& action : actions) runners.push_back(action.beginOn(node));
        return [runners = std::move(runners)](Turn& turn) mutable { return advanceSideBySide(runners, turn); };
    }};
}

Action instant(std::function<void(Node&)> change) {
    return Action{[change = std::move(change)](Node& node) -> Runner {
        return [change, &node](Turn&) {
            change(node);
            return true;
        };
    }};
}

Action lazily(std::function<Action(Node&)> make) {
    return Action{[make = std::move(make)](Node& node) { return make(node).beginOn(node); }};
}

Action tween(Seconds duration, Ease ease, std::function<Pose(Node&)> begin) {
    return Action{[duration = std::max(duration, Seconds{}), ease, begin = std::move(begin)](Node& node) -> Runner {
        return [duration, ease, pose = begin(node), elapsed = Seconds{}](Turn& turn) mutable {
            elapsed += turn.time;
            const bool ended = hasReached(elapsed, duration);
            // Hands back the time past the end: a 100 ms tween that stands at 80 ms and is given
            // 50 ms leaves 30 ms.
            turn.time = std::clamp(elapsed - duration, Seconds{}, turn.time);
            // A tween of no length has always ended here, so the division by zero is never
            // reached.
            pose(ended ? 1 : ease(static_cast<float>(elapsed / duration)));
            return ended;
        };
    }};
}

}  // namespace parvola
