#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/transition.h"

namespace parvola {

/// The root of a tree of nodes.
class Scene : public Layer {};

/// A new scene that holds one new layer.
template <std::derived_from<Node> T, class... Args>
std::shared_ptr<Scene> sceneOf(Args&&... args) {
    auto scene = std::make_shared<Scene>();
    scene->add<T>({}, std::forward<Args>(args)...);
    return scene;
}

/// Runs the scenes: advances their actions and timers, draws them and changes between them.
class Director {
public:
    /// During a transition, the incoming scene. Null before the first frame.
    Scene* scene() const { return scene_.get(); }
    /// Takes effect at the end of the frame.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    bool isInTransition() const { return outgoing_ != nullptr; }

    void pause() { paused_ = true; }
    void resume();
    bool takesInput() const { return scene_ && !paused_ && !isInTransition(); }

    void advance(Seconds frameTime);
    void draw(Canvas& canvas) const;

    /// Silences a removed subtree and keeps it until the frame ends, since handlers remove their own node and go on.
    void retire(std::shared_ptr<Node> node);

private:
    void advanceTasks(Seconds frameTime);
    void advanceTransition(Seconds frameTime);
    void enterNextScene();
    bool showsOutgoing() const { return outgoing_ && transitionTime_ < transition_.duration / 2; }

    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Scene> outgoing_;
    Transition transition_;
    Seconds transitionTime_{};

    std::shared_ptr<Scene> next_;
    Transition nextTransition_;

    std::vector<std::shared_ptr<Node>> retired_;
    bool paused_ = false;
    bool justResumed_ = false;
};

Director& director();

}  // namespace parvola
