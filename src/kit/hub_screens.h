#pragma once

namespace parvola {

/// What the hub's child screens (the level grid, the power-up picker and the level intro) ask of the hub: one
/// step forward along the road of a level (grid, picker, intro, grid), or back from the picker to the grid.
class HubScreens {
public:
    virtual void Display() = 0;
    virtual void BackRedirect() = 0;

protected:
    ~HubScreens() = default;
};

}  // namespace parvola
