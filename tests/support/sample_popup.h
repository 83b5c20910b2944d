#pragma once

#include "kit/popup.h"

namespace parvola {

/// The bare popup frame, with a close button.
class SamplePopup : public Popup {
public:
    explicit SamplePopup(const Opening& opening = {}) : Popup("Sample", opening) { addCloseButton({789, 602}); }

    using Popup::content;

    int taps = 0;
    int backs = 0;

private:
    void onTap(Vec2) override { ++taps; }
    void onKeyBack() override { ++backs; }
};

}  // namespace parvola
