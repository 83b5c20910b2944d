/*
 * Each `advance` steps the tasks of the scenes on stage, then the transition, then brings in a
 * waiting scene, and frees what was retired last of all. Removed nodes and replaced scenes thus
 * stay in memory while callbacks of that frame may still be running in them. `draw` shows one
 * scene at a time, under the curtain during a transition.
 */
#include "engine/scene/director.h"

#include <cmath>
#include <utility>

#include "engine/video/resources.h"

namespace parvola {
namespace {

// `Node::draw` skips children with a global z above 0, so those that are shown get passes of their
// own here; equal ones keep their drawing order.
void drawScene(Scene& scene, Canvas& canvas) {
    std::vector<const Node*> passes{&scene};
    scene.walk([&](const Node& node) {
        if (node.globalZ() > 0 && node.isShown()) passes.push_back(&node);
    });
    std::ranges::stable_sort(passes, {}, &Node::globalZ);
    for (const Node* root : passes) root->draw(canvas, root->toWindow());
}

}  // namespace

void Director::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    retire(std::exchange(next_, std::move(scene)));
    nextTransition_ = transition;
}

void Director::resume() {
    justResumed_ = justResumed_ || paused_;
    paused_ = false;
}

void Director::advance(Seconds frameTime) {
    if (paused_) return;
    frameTime = std::exchange(justResumed_, false) ? Seconds{} : boundedFrameTime(frameTime);
    advanceTasks(frameTime);
    advanceTransition(frameTime);
    if (next_) enterNextScene();
    if (!retired_.empty()) {
        retired_.clear();
        // The pictures that only a scene gone used are read again should they be needed, so as not to hold them all.
        resources().dropUnusedTextures();
    }
}

// Both lists are gathered before any callback runs, since callbacks may change the tree and `walk`
// forbids that.
void Director::advanceTasks(Seconds frameTime) {
    std::vector<TaskList*> actions;
    std::vector<TaskList*> timers;
    const auto enlist = [&](Node& node) {
        if (node.actions_.admit()) actions.push_back(&node.actions_);
        if (node.timers_.admit()) timers.push_back(&node.timers_);
    };
    if (outgoing_) outgoing_->walk(enlist);
    if (scene_) scene_->walk(enlist);

    for (TaskList* list : actions) list->advance(frameTime);
    for (TaskList* list : timers) list->advance(frameTime);
}

void Director::advanceTransition(Seconds frameTime) {
    transitionTime_ += frameTime;
    if (hasReached(transitionTime_, transition_.duration)) retire(std::move(outgoing_));
}

void Director::enterNextScene() {
    // In the middle of another transition, the scene that is on screen is the one to leave.
    if (!showsOutgoing()) std::swap(outgoing_, scene_);
    // In a transition's first half this drops the incoming scene, not yet seen; in its second, the
    // old outgoing one that the swap put here.
    retire(std::exchange(scene_, std::move(next_)));
    transition_ = nextTransition_;
    transitionTime_ = {};
    advanceTransition({});
}

void Director::draw(Canvas& canvas) const {
    if (!scene_) return;
    drawScene(showsOutgoing() ? *outgoing_ : *scene_, canvas);
    if (isInTransition()) {
        const auto progress = static_cast<float>(transitionTime_ / transition_.duration);
        // Progress 0.25 gives 1 - |0.5 - 1| = 0.5, and 0.5 gives 1, just when `showsOutgoing`
        // turns false.
        transition_.drawCurtain(canvas, 1 - std::abs(2 * progress - 1));
    }
}

void Director::retire(std::shared_ptr<Node> node) {
    if (!node) return;
    node->walk(std::mem_fn(&Node::fallSilent));
    retired_.push_back(std::move(node));
}

}  // namespace parvola
