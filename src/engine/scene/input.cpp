/*
 * Turns raw touch, wheel and key events into calls on the listeners of the running scene's nodes.
 * A new touch is offered from the top down, and those that claim it are remembered, weakly, for
 * its later moves and its end. Every claim ends in `ended` or `cancelled` handlers, where set,
 * unless the listener has gone with its node.
 */
#include "engine/scene/input.h"

#include <utility>

#include "engine/scene/director.h"

namespace parvola {
namespace {

bool listens(const auto& listener) { return listener.enabled && !listener.held; }

// A node without a global z takes that of its nearest ancestor that has one: 0 inside a parent of
// 5 counts as 5.
int elevation(const Node& node) {
    if (node.globalZ() > 0) return node.globalZ();
    return node.parent() ? elevation(*node.parent()) : 0;
}

}  // namespace

bool Input::isOpen() const { return enabled_ && director_.takesInput(); }

template <class Listener>
std::vector<std::shared_ptr<Listener>> Input::topmostFirst(std::shared_ptr<Listener> Node::*kind) const {
    if (!isOpen()) return {};
    std::vector<const Node*> nodes;
    director_.scene()->walk([&](const Node& node) {
        if (node.*kind) nodes.push_back(&node);
    });
    std::ranges::stable_sort(nodes, {}, [](const Node* node) { return elevation(*node); });

    std::vector<std::shared_ptr<Listener>> listeners(nodes.size());
    // Filled from the back, because `nodes` runs from the lowest to the topmost.
    std::ranges::transform(nodes, listeners.rbegin(), [kind](const Node* node) { return node->*kind; });
    return listeners;
}

void Input::touchBegan(Vec2 at) {
    touchCancelled();
    for (const auto& listener : topmostFirst(&Node::touchListener_)) {
        // `began` is called without a check for an empty function, so an enabled touch listener
        // must have one.
        if (!listens(*listener) || !listener->began(at)) continue;
        claimants_.push_back(listener);
        if (listener->swallows) break;
    }
}

void Input::touchMoved(Vec2 at) { tellClaimants(&TouchListener::moved, at); }

void Input::touchEnded(Vec2 at) {
    tellClaimants(&TouchListener::ended, at);
    claimants_.clear();
}

void Input::touchCancelled() {
    for (const auto& claimant : std::exchange(claimants_, {})) {
        if (const auto listener = claimant.lock(); listener && listener->cancelled) listener->cancelled();
    }
}

void Input::tellClaimants(std::function<void(Vec2)> TouchListener::*handler, Vec2 at) {
    if (!isOpen()) touchCancelled();
    // The list is rebuilt from those that still listen. Each goes back in before its handler runs,
    // so that a `touchCancelled` from within the handler reaches it too.
    for (const auto& claimant : std::exchange(claimants_, {})) {
        const auto listener = claimant.lock();
        if (!listener) continue;
        if (listens(*listener)) {
            claimants_.push_back(listener);
            if (const auto& tell = *listener.*handler) tell(at);
        } else if (listener->cancelled) {
            listener->cancelled();
        }
    }
}

void Input::wheelTurned(Vec2 at, float notches) {
    for (const auto& listener : topmostFirst(&Node::touchListener_)) {
        if (listens(*listener) && (listener->wheeled ? listener->wheeled(at, notches) : listener->swallows)) break;
    }
}

void Input::keyReleased(int keyCode) {
    for (const auto& listener : topmostFirst(&Node::keyListener_)) {
        if (listens(*listener) && listener->released(keyCode)) break;
    }
}

}  // namespace parvola
