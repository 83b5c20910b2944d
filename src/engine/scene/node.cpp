/*
 * Keeps the scene tree in order, places and draws it, and hands each node's actions and timers to
 * two task lists. Children stay sorted by z and arrival, and both `draw` and `walk` rely on that
 * to put negative z before the node itself. Removal passes through the director, which silences
 * the subtree and holds it until the frame ends. Timers are built from the same steps as actions
 * but sit in their own list, so `isBusy` does not count them.
 */
#include "engine/scene/node.h"

#include <cassert>

#include "engine/scene/director.h"

namespace parvola {
namespace {

// Stands in for a point that cannot be mapped back, so that ordinary hit tests on it fail.
constexpr Vec2 kNowhere{1e9f, 1e9f};

TaskList::Filter tagged(int tag) {
    return [tag](const TaskList::Task& action) { return action.tag == tag; };
}

Node* firstChild(const Node& parent, const auto& matches) {
    const auto found = std::ranges::find_if(parent.children(), [&](const auto& child) { return matches(*child); });
    return found == parent.children().end() ? nullptr : found->get();
}

}  // namespace

Node::~Node() {
    // A child may outlive its parent through another shared pointer, and must not keep a dangling
    // `parent_`.
    for (const auto& child : children_) child->parent_ = nullptr;
}

// A value equal to the default counts as left out: `.z = 0` does not reset a z of 5 set by the
// constructor. Called before `adopt`, so `z_` can be written directly without sorting again.
void Node::apply(const Placement& placement) {
    const Placement unset;
    if (placement.at != unset.at) position_ = placement.at;
    if (placement.z != unset.z) z_ = placement.z;
    if (placement.tag != unset.tag) tag_ = placement.tag;
    if (placement.name != unset.name) name_ = placement.name;
    if (placement.anchor != unset.anchor) anchor_ = placement.anchor;
    if (placement.scale != unset.scale) scale_ = placement.scale;
    if (placement.rotation != unset.rotation) rotation_ = placement.rotation;
    if (placement.opacity != unset.opacity) setOpacity(placement.opacity);
    if (placement.visible != unset.visible) visible_ = placement.visible;
}

void Node::adopt(std::shared_ptr<Node> child) {
    if (child->parent_) child->parent_->takeChild(*child);
    child->arrival_ = ++additions_;
    insertChild(std::move(child));
}

// Goes behind its equals: among (z 0, arrival 1), (0, 2) and (1, 3), a newcomer (0, 4) lands at
// index 2.
void Node::insertChild(std::shared_ptr<Node> child) {
    const auto order = [](const std::shared_ptr<Node>& node) { return std::pair{node->z_, node->arrival_}; };
    const auto slot = std::ranges::upper_bound(children_, order(child), {}, order);
    child->parent_ = this;
    children_.insert(slot, std::move(child));
}

// `child` must be in `children_`, as the search result is used unchecked. The caller receives the
// ownership; dropping the result may destroy the node.
std::shared_ptr<Node> Node::takeChild(const Node& child) {
    const auto slot = std::ranges::find(children_, &child, [](const auto& owned) { return owned.get(); });
    auto taken = std::move(*slot);
    children_.erase(slot);
    taken->parent_ = nullptr;
    return taken;
}

void Node::removeFromParent() {
    if (parent_) director().retire(parent_->takeChild(*this));
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::fallSilent() {
    actions_.stopAll();
    timers_.stopAll();
    // Held for good rather than freed: the node's owner may still switch them in this frame.
    pause();
}

Node* Node::childWithTag(int tag) const {
    return firstChild(*this, [tag](const Node& child) { return child.tag_ == tag; });
}

Node* Node::childNamed(std::string_view name) const {
    return firstChild(*this, [name](const Node& child) { return child.name_ == name; });
}

// The arrival number is kept, so a node raised from z 0 to 5 and put back to 0 regains its old
// place among its equals.
void Node::setZ(int z) {
    z_ = z;
    if (Node* parent = parent_) parent->insertChild(parent->takeChild(*this));
}

Transform Node::toParent() const { return Transform::placing(position_, scale_, rotation_, size_.at(anchor_)); }

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

Vec2 Node::toLocal(Vec2 windowPoint) const { return toWindow().undo(windowPoint).value_or(kNowhere); }

// The position is already in the parent's space, so the node's own transform is left out.
Vec2 Node::windowPosition() const { return parent_ ? parent_->toWindow()(position_) : position_; }

// The bounding box lies in the parent's space, so the point is taken there and not into the node's
// own.
bool Node::contains(Vec2 windowPoint) const {
    return boundingBox().contains(parent_ ? parent_->toLocal(windowPoint) : windowPoint);
}

void Node::draw(Canvas& canvas, const Transform& toWindow) const {
    const auto drawChild = [&](const Node& child) {
        // Skipping a hidden child hides its whole subtree too, except that global z nodes are left
        // to the director, which checks their ancestors itself.
        if (child.visible_ && child.globalZ_ <= 0) child.draw(canvas, toWindow * child.toParent());
    };
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) drawChild(**child);
    paint(canvas, toWindow);
    for (; child != children_.end(); ++child) drawChild(**child);
}

void Node::runTagged(int tag, Action action) {
    // As a sequence of one, so that it reads its start values at its first step and not now.
    actions_.start({.runner = sequence(std::move(action)).beginOn(*this), .tag = tag});
}

bool Node::runsAction(int tag) const { return actions_.has(tagged(tag)); }

// `run` tags its actions with `kNoTag`, so passing -1 stops all of those.
void Node::stopActions(int tag) { actions_.stop(tagged(tag)); }

void Node::after(std::string name, Seconds delay, std::function<void()> callback) {
    startTimer(std::move(name), sequence(wait(delay), std::move(callback)).beginOn(*this));
}

// The wait comes first: with a period of 2 seconds, the first call is due after 2 seconds, not at
// once.
void Node::every(std::string name, Seconds period, std::function<void()> callback) {
    startTimer(std::move(name), forever(wait(period), std::move(callback)).beginOn(*this));
}

void Node::everyFrame(std::string name, std::function<void(Seconds)> callback) {
    startTimer(std::move(name), [callback = std::move(callback)](Turn& turn) {
        callback(turn.time);
        // Never reports itself finished, so it runs until it is unscheduled or stopped.
        return false;
    });
}

void Node::startTimer(std::string name, Runner runner) {
    // Unnamed timers all share the empty name, so unscheduling it here would stop the others.
    if (!name.empty()) unschedule(name);
    timers_.start({.runner = std::move(runner), .name = std::move(name)});
}

void Node::unschedule(std::string_view name) {
    timers_.stop([name](const TaskList::Task& timer) { return timer.name == name; });
}

TouchListener& Node::listenForTouches(TouchListener listener) {
    assert(!touchListener_);
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
    return *touchListener_;
}

KeyListener& Node::listenForKeys(KeyListener listener) {
    assert(!keyListener_);
    keyListener_ = std::make_shared<KeyListener>(std::move(listener));
    return *keyListener_;
}

// `held` is kept apart from `enabled`, so `resume` does not switch on a listener that its owner
// had disabled.
void Node::pause() {
    actions_.hold();
    timers_.hold();
    if (touchListener_) touchListener_->held = true;
    if (keyListener_) keyListener_->held = true;
}

void Node::resume() {
    actions_.release();
    timers_.release();
    if (touchListener_) touchListener_->held = false;
    if (keyListener_) keyListener_->held = false;
}

Layer::Layer() {
    setSize(kWindowSize);
    setAnchor({0.5f, 0.5f});
}

// With a size of 100 by 60 and the middle as anchor, the pivot is (50, 30). At position (0, 0) the
// corner stays at (0, 0) at full scale and moves to (25, 15) at half scale.
Transform Layer::toParent() const {
    const Vec2 pivot = size().at(anchor());
    return Transform::placing(position() + pivot, scales(), rotation(), pivot);
}

}  // namespace parvola
