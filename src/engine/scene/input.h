#pragma once

#include <memory>
#include <vector>

#include "engine/scene/listeners.h"

namespace parvola {

class Director;
class Node;

/// Hands the one touch, the wheel and the keys to the running scene's listeners, topmost first.
class Input {
public:
    explicit Input(const Director& director) : director_(director) {}

    /// The global switch: a plain boolean that outlives scenes.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void touchBegan(Vec2 at);
    void touchMoved(Vec2 at);
    void touchEnded(Vec2 at);
    void touchCancelled();
    void wheelTurned(Vec2 at, float notches);
    void keyReleased(int keyCode);

private:
    bool isOpen() const;
    template <class Listener>
    std::vector<std::shared_ptr<Listener>> topmostFirst(std::shared_ptr<Listener> Node::*kind) const;
    /// Calls one handler of each claimant; those that can no longer listen are cancelled instead.
    void tellClaimants(std::function<void(Vec2)> TouchListener::*handler, Vec2 at);

    const Director& director_;
    bool enabled_ = true;
    std::vector<std::weak_ptr<TouchListener>> claimants_;
};

Input& input();

}  // namespace parvola
