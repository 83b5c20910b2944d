#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/actions.h"
#include "engine/scene/listeners.h"
#include "engine/scene/task_list.h"

namespace parvola {

class Canvas;
class Node;

constexpr int kNoTag = -1;
constexpr int kOpaque = 255;

/// For whoever outlives a node: turns empty at the end of the frame in which the node was removed.
template <class T = Node>
using Handle = std::weak_ptr<T>;

/// Where and how a new child goes. What is left out stays as the child's constructor made it.
struct Placement {
    static constexpr Vec2 kOwnAnchor{-1, -1};

    Vec2 at;
    int z = 0;
    int tag = kNoTag;
    std::string_view name;
    Vec2 anchor = kOwnAnchor;
    Scale scale;
    float rotation = 0;
    int opacity = kOpaque;
    bool visible = true;
};

/// An element of the scene graph. It owns its children, its actions, its timers and its listeners.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Builds a child in place: `add<Sprite>({.at = {512, 250}, .z = 1}, "MS_Play.png")`.
    template <std::derived_from<Node> T, class... Args>
    T& add(const Placement& placement = {}, Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Node&>(*child).apply(placement);
        adopt(child);
        return *child;
    }
    /// Takes a loose node, or one from another parent, with all that it is doing.
    void adopt(std::shared_ptr<Node> child);
    /// Ends the subtree's actions, timers and listeners at once. Its memory stays valid until the frame ends.
    void removeFromParent();
    void removeChildren();

    Node* parent() const { return parent_; }
    /// Sorted by z, then by order of addition.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    Node* childNamed(std::string_view name) const;

    /// Visits this node and all below it in drawing order. The visitor must not add, remove or reorder nodes.
    template <std::invocable<Node&> Visitor>
    void walk(const Visitor& visit) {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->walk(visit);
        visit(*this);
        for (; child != children_.end(); ++child) (*child)->walk(visit);
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int z() const { return z_; }
    void setZ(int z);
    /// Above 0, the node and its subtree are drawn, and touched, above all ordinary content.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    // Geometry.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    /// The middle of the node, in the space of its children.
    Vec2 center() const { return size_.center(); }
    float scale() const { return scale_.x; }
    Scale scales() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    void setScaleX(float factor) { scale_.x = factor; }
    void setScaleY(float factor) { scale_.y = factor; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    virtual Transform toParent() const;
    Transform toWindow() const;
    /// A window point in the space of this node's children; far from everything while the node is at scale 0.
    Vec2 toLocal(Vec2 windowPoint) const;
    Vec2 windowPosition() const;
    /// This node's position in the space of another node's children.
    Vec2 positionIn(const Node& space) const { return space.toLocal(windowPosition()); }
    /// In the parent's space, without the children.
    Rect boundingBox() const { return toParent()(Rect{{}, size_}); }
    /// The hit test: whether the bounding box holds a window point, shown or not.
    bool contains(Vec2 windowPoint) const;

    // Looks. Opacity and colour are the node's own and do not reach its children.

    bool isVisible() const { return visible_; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Draws the subtree, except for what has a global z.
    virtual void draw(Canvas& canvas, const Transform& toWindow) const;

    // Actions. They run side by side; several steps given to one `run` form a sequence.

    template <std::convertible_to<Action>... Steps>
    void run(Steps... steps) {
        runTagged(kNoTag, sequence(std::move(steps)...));
    }
    void runTagged(int tag, Action action);
    bool isBusy() const { return actionCount() > 0; }
    int actionCount() const { return actions_.count(); }
    bool runsAction(int tag) const;
    void stopActions() { actions_.stopAll(); }
    void stopActions(int tag);

    // Timers. They do not make the node busy. A named one replaces any other of its name.

    void after(Seconds delay, std::function<void()> callback) { after({}, delay, std::move(callback)); }
    void after(std::string name, Seconds delay, std::function<void()> callback);
    void every(std::string name, Seconds period, std::function<void()> callback);
    void everyFrame(std::string name, std::function<void(Seconds)> callback);
    void unschedule(std::string_view name);
    void unscheduleAll() { timers_.stopAll(); }

    // Input. A node has at most one listener of each kind; the result is for switching it.

    TouchListener& listenForTouches(TouchListener listener);
    KeyListener& listenForKeys(KeyListener listener);

    /// Holds the actions, timers and listeners that the node has now. Not a flag: an idle node is not affected.
    void pause();
    void resume();
    void pauseTree() { walk(std::mem_fn(&Node::pause)); }
    void resumeTree() { walk(std::mem_fn(&Node::resume)); }

protected:
    void setSize(Size size) { size_ = size; }
    /// The colour to paint in: the tint at the node's opacity.
    Color tint() const { return color_.faded(opacity_); }
    /// Draws the node itself, between its children of negative z and the rest.
    virtual void paint(Canvas&, const Transform& /*toWindow*/) const {}

private:
    friend class Director;
    friend class Input;

    void apply(const Placement& placement);
    void insertChild(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(const Node& child);
    void startTimer(std::string name, Runner runner);
    void fallSilent();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int additions_ = 0;
    int arrival_ = 0;  ///< the parent's `additions_` when this node came

    int tag_ = kNoTag;
    std::string name_;
    int z_ = 0;
    int globalZ_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Scale scale_;
    float rotation_ = 0;
    bool visible_ = true;
    int opacity_ = kOpaque;
    Color color_ = kWhite;

    TaskList actions_;
    TaskList timers_;
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<KeyListener> keyListener_;
};

/// A window-sized node that is placed by its lower-left corner, and scales and turns about its anchor.
class Layer : public Node {
public:
    Layer();
    Transform toParent() const override;
};

/// Not for a node that is still in its constructor.
template <std::derived_from<Node> T>
Handle<T> handleOf(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace parvola
