/*
 * Plays a rig's animations one after another and draws its bones with the pictures of an atlas.
 * The front of the track is the current entry and time_ counts within it. Each frame moves both
 * on, and painting asks the rig for the pose at that moment.
 */
#include "engine/widgets/skeleton.h"

#include <cmath>

#include "engine/video/canvas.h"

namespace parvola {

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : jsonFile_(jsonFile),
      rig_(Rig::load(resources().pathOf(jsonFile)).value_or(Rig{})),
      pictures_(resources().framesOf(atlasFile)) {
    if (rig_.bones.empty()) resources().reportBroken(jsonFile);
    everyFrame("animation", [this](Seconds frameTime) { advance(frameTime); });
}

void Skeleton::play(std::string animation, Repeat repeat) {
    clearTrack();
    queue(std::move(animation), repeat);
}

void Skeleton::queue(std::string animation, Repeat repeat) {
    const auto found = rig_.animations.find(animation);
    const bool known = found != rig_.animations.end();
    if (!known && !rig_.bones.empty()) resources().reportBroken(jsonFile_ + ", animation " + animation);
    // An unknown animation is entered as a single run without length, as looping it would take a
    // remainder by zero.
    track_.push_back({std::move(animation), known ? found->second.length : 0s, known ? repeat : Repeat::Once});
}

void Skeleton::clearTrack() {
    track_.clear();
    time_ = {};
}

void Skeleton::advance(Seconds frameTime) {
    if (track_.empty()) return;
    time_ += frameTime;
    while (hasQueued() && hasReached(time_, track_.front().length)) {
        // Subtracting keeps the surplus: at 1.02 into a length of 1, the next entry starts at
        // 0.02.
        time_ -= track_.front().length;
        track_.pop_front();
    }
    const Entry& current = track_.front();
    // A loop wraps round; a single run holds its last moment.
    time_ = current.repeat == Repeat::Looping ? Seconds{std::fmod(time_.count(), current.length.count())}
                                              : std::min(time_, current.length);
}

void Skeleton::paint(Canvas& canvas, const Transform& toWindow) const {
    const auto poses = rig_.pose(currentAnimation(), time_);
    for (const std::size_t bone : rig_.drawOrder) {
        // Figures share a rig, and one of them may do without a part.
        const auto part = pictures_.find(std::string{poses[bone].picture});
        if (part == pictures_.end()) continue;
        const Vec2 pivot = rig_.bones[bone].pivot;
        // The pivot is measured down from the top, the placing up from the bottom: for a pivot of
        // (10, 15) and a height of 40 the picture goes to (-10, -25).
        const Transform onBone = Transform::placing({-pivot.x, pivot.y - part->second.size().height});
        canvas.draw(part->second, toWindow * poses[bone].toSkeleton * onBone, {tint()});
    }
}

}  // namespace parvola
