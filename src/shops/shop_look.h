#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/seconds.h"

namespace parvola {

/// Where the walkthrough's instruction panel waits above the screen and where it comes down to, and the order of
/// the overlay's layers.
struct OverlayLook {
    Vec2 panelAbove;
    Vec2 panelShown;
    int panelZ = 0;
    int spotlightZ = 0;
    int dimmerZ = 0;
    /// Touches wait while the spotlight moves; in some shops only while the panel moves too.
    bool waitsForPanelToo = false;
    /// How long the spotlight takes to glide to the next station.
    Seconds glide = 500ms;
    /// While the player waits for a station, the spotlight jumps there instead of gliding.
    bool jumpsToWait = false;
    /// A gliding step always brings the hand, and its station ignores taps while the spotlight comes over to it.
    bool glideBlinksAndHolds = false;
};

/// All that the shop scene frame does differently from one shop to the next.
struct ShopLook {
    int shop = 0;
    const char* analyticsName = "";
    const char* tapSound = "";
    const char* pauseSound = "";
    const char* woosh = "";
    const char* throwSound = "";

    // Layout.
    Scale scale = 1;          ///< of the whole shop layer, after everything is built
    Vec2 anchor{0.5f, 0.5f};  ///< of the whole shop layer
    bool hasStationLayer = false;
    Vec2 customersAt;
    Scale customersScale = 1;
    int hintZ = 0;
    int panelZ = 0;
    Vec2 panelAt;
    Vec2 pauseAt;
    int pauseZ = 0;
    Vec2 pauseMenuAt;
    int boardZ = 0;
    Vec2 boardAt;
    float upgradeScaleX = 1;
    /// Where the upgrade overlay's Start button stands on it: below the top panel, whose letters it would cut.
    Vec2 upgradeStartAt{590, 624};
    int tapTwiceZ = 0;
    OverlayLook overlay;
    std::vector<int> walkthroughSkips;

    // Items on the move.
    int flightZ = 0;
    Seconds shortestFlight{};
    std::optional<Seconds> longestFlight;
    const char* jumpLandingSound = "";
    bool pulsesOnLanding = true;
    bool pulsesDustbin = false;
    bool copiesScaleAndOpacity = false;
    bool childCopiesKeepZ = true;
    int minusFiveZ = 10;
    int progressZ = 0;
    int noSpaceZ = 0;
    bool whitensWhenShown = false;

    // The level end.
    bool pollsOnlyWhileOpen = false;
    bool pollStopsArrivals = false;
    bool freezesBeforeResult = false;
    bool locksInputBeforeResult = false;
    bool freezesUnderSuccess = true;
};

/// The look of a shop, 1 to 4.
const ShopLook& shopLook(int shop);

}  // namespace parvola
