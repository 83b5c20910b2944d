#pragma once

#include "engine/widgets/sprite.h"

namespace parvola {

/// A sprite that shows only a percentage of its picture. It starts empty.
class ProgressDisplay : public Sprite {
public:
    /// The radial ones start at twelve o'clock.
    enum class Fill { Rightwards, Upwards, Clockwise, Anticlockwise };

    ProgressDisplay(const std::string& pictureName, Fill fill) : Sprite(pictureName), fill_(fill) {}

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

private:
    void paint(Canvas& canvas, const Transform& toWindow) const override;

    Fill fill_;
    float percentage_ = 0;
};

/// An action for progress displays.
Action progressTo(Seconds duration, float percentage);

}  // namespace parvola
