#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/widgets/sprite.h"

namespace parvola {

/// What the daily reward and the surprise gift offer once a box has paid: MISS OUT, which ends the popup, and
/// WATCH AD, whose video grants one more box. The two pulse now and then to draw the eye.
class PickOneMore {
public:
    /// The buttons go on `content`, at scale 0; `gate` is the popup's input gate; `onGranted` runs once the video
    /// has been watched.
    PickOneMore(Node& content, Node& gate, std::function<void()> onGranted);

    Sprite& missOut() const { return missOut_; }
    Sprite& watchAd() const { return watchAd_; }

    struct Pulse {
        Seconds delay;
        Seconds growth;
        Seconds beat;
    };
    /// Pops the button in and then pulses it every 3 to 6 s.
    static void popIn(Sprite& button, const Pulse& pulse);

    /// Whether a button is there to be tapped: grown in and at full opacity.
    static bool isTapped(const Sprite& button, Vec2 at) { return button.opacity() == 255 && button.contains(at); }
    /// Asks for the video and waits for it, with input closed for 0.6 s.
    void tapWatchAd();
    /// Stops waiting for a video.
    void stopWaiting();

private:
    void poll();

    Node& gate_;
    Sprite& missOut_;
    Sprite& watchAd_;
    std::function<void()> onGranted_;
};

/// The offer of a popup that builds it last, in its constructor: there from then on.
template <class Offer>
Offer& built(std::optional<Offer>& offer) {
    if (!offer) throw std::logic_error("the offer is built with its popup");
    return *offer;
}
template <class Offer>
const Offer& built(const std::optional<Offer>& offer) {
    if (!offer) throw std::logic_error("the offer is built with its popup");
    return *offer;
}

}  // namespace parvola
