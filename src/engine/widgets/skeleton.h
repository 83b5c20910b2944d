#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "engine/video/resources.h"
#include "engine/widgets/rig.h"

namespace parvola {

/// A figure of pictures on bones, with one track of animations.
class Skeleton : public Node {
public:
    enum class Repeat { Once, Looping };

    Skeleton(const std::string& jsonFile, const std::string& atlasFile);

    /// Replaces whatever is playing or queued.
    void play(std::string animation, Repeat repeat = Repeat::Once);
    /// Follows the last animation, or the end of its lap if that loops. On an empty track it starts at once.
    void queue(std::string animation, Repeat repeat = Repeat::Once);
    void clearTrack();

    /// A finished animation stays current. Empty on an empty track.
    std::string currentAnimation() const { return track_.empty() ? std::string{} : track_.front().name; }
    bool hasQueued() const { return track_.size() > 1; }

private:
    struct Entry {
        std::string name;
        Seconds length;
        Repeat repeat;
    };

    void advance(Seconds frameTime);
    void paint(Canvas& canvas, const Transform& toWindow) const override;

    std::string jsonFile_;
    Rig rig_;
    Frames pictures_;
    std::deque<Entry> track_;
    Seconds time_{};
};

}  // namespace parvola
