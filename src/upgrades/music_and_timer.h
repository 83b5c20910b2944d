#pragma once

#include "engine/widgets/sprite.h"
#include "kit/screen.h"

namespace parvola {

class Upgrade;

/// Sells five more of one boost for 50 diamonds: the music boost or the time boost, as `IsMusicOpen` says when the
/// popup is created. A purchase shows the new stock on the overlay at once and closes the popup.
class MusicAndTimer : public Screen {
public:
    explicit MusicAndTimer(Upgrade& overlay);

    bool sellsMusic() const { return music_; }

private:
    bool onTouchBegan(Vec2 at) override;
    void tapBuy(Vec2 at);
    void tapClose(Vec2 at);
    void buy();
    void leave(Seconds delay);

    Upgrade& overlay_;
    /// Kept from the creation, so that nothing done beneath the popup changes what it sells.
    const bool music_;
    Sprite& buy_;
    Sprite& close_;
};

}  // namespace parvola
