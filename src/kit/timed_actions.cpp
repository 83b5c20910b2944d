#include "kit/timed_actions.h"

#include <utility>

#include "engine/services/audio.h"
#include "engine/widgets/sprite.h"

namespace parvola {
namespace {

constexpr Seconds kPictureFrameTime = 100ms;

/// Owned by the running action, so that a loop cannot outlive it.
class Playback {
public:
    Playback(const std::string& file, bool loops)
        : id_(loops ? audio().loopEffect(file) : audio().playEffect(file)), loops_(loops) {}
    Playback(const Playback&) = delete;
    ~Playback() {
        if (loops_) stop();
    }

    void stop() const { audio().stopEffect(id_); }

private:
    EffectId id_;
    bool loops_;
};

}  // namespace

Action FxImageChange(std::string picture, Seconds duration) {
    return lazily([picture = std::move(picture), duration](Node& node) {
        // Two actions race to make the change; the loser must not undo a later one.
        const Action change = instant([picture, done = std::make_shared<bool>()](Node& sprite) {
            if (!std::exchange(*done, true)) dynamic_cast<Sprite&>(sprite).setPicture(picture);
        });
        node.run(wait(duration), change, wait(kPictureFrameTime));
        return sequence(wait(duration), change);
    });
}

Action FxSoundAction(std::string file, Seconds duration, bool loops) {
    return lazily([file = std::move(file), duration, loops](Node&) {
        return sequence(wait(duration), [playback = std::make_shared<Playback>(file, loops)] { playback->stop(); });
    });
}

Action FxZorderLocal(int z) {
    return instant([z](Node& node) { node.setZ(z); });
}

Action FxTagChange(int tag) {
    return instant([tag](Node& node) { node.setTag(tag); });
}

}  // namespace parvola
