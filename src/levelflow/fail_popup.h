#pragma once

#include "levelflow/result_popup.h"

namespace parvola {

/// The end of a lost level: its figures and what was missing, with Level (the grid) and Retry. It pays nothing.
/// The level end adds it to the shop's layer (`kResultPopupZ`, `kResultPopupTag`); it builds itself whole.
class FailPopup final : public ResultPopup {
public:
    FailPopup();

private:
    void Create_PlayArea();
    void onTap(Vec2 at) override;
    bool tapLevel(Vec2 at);
    bool tapRetry(Vec2 at);

    Sprite* level_ = nullptr;
    Sprite* retry_ = nullptr;
};

}  // namespace parvola
