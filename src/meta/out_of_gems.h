#pragma once

#include "engine/widgets/sprite.h"
#include "kit/popup.h"

namespace parvola {

/// Says that diamonds are missing and asks whether to get more. No screen opens it; "Yes!" only answers.
class OutOfGems final : public Popup {
public:
    OutOfGems();

private:
    void Start_Vocal() override;
    void onTap(Vec2 at) override;
    void close() override;
    void closeTapSound() override;

    Sprite* noThanks_ = nullptr;
    Sprite* yes_ = nullptr;
};

}  // namespace parvola
