/*
 * Keeps the settings in which the four shops differ in one constant table and hands out a row by
 * shop number. A row names only the fields that depart from the defaults in ShopLook, so changing
 * a default there reaches each row that leaves the field out. Rows hold vectors and are therefore
 * built at program start, so static initialisers elsewhere must not ask for a look.
 */
#include "shops/shop_look.h"

#include <array>

namespace parvola {
namespace {

// Writes out ranges with both ends included: {5, 6} and {10, 10} give 5, 6, 10. A range whose
// first number is above its last adds nothing, and the order given is kept.
std::vector<int> levels(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> list;
    for (const auto& [first, last] : ranges) {
        for (int level = first; level <= last; ++level) list.push_back(level);
    }
    return list;
}

// Every layout is that of the wide screen, which the launch always chooses (an offset of 130 at each side).
constexpr float kSide = 130;
// Comes to x = -80, as the offset is taken off the left. Shops 1 to 3 share it, while shop 4 has a
// position of its own.
constexpr Vec2 kPauseAtTheTop{50 - kSide, 728};

// Rows must stand in shop order, because the lookup goes by position and never reads the shop
// field. Inside a row the fields must follow the order of their declaration in ShopLook, as
// designated initialisers require. Positions built from kSide are worked out here: customersAt is
// -80 across in shop 2 and -90 in shop 3.
const std::array<ShopLook, 4> kLooks{{
    {.shop = 1,
     .analyticsName = "Parvola : Parvola_1",
     .tapSound = "common tap 1.mp3",
     .pauseSound = "common tap 1.mp3",
     .woosh = "dustbin woosh 1.mp3",
     .throwSound = "dustbin throw 1.mp3",
     .scale = Scale{0.8f, 1},
     .customersAt = {0, -10},
     .hintZ = 100,
     .panelZ = 95,
     .pauseAt = kPauseAtTheTop,
     .pauseZ = 100,
     .boardZ = 94,
     .tapTwiceZ = 5,
     .overlay = {.panelAbove = {512, 1100},
                 .panelShown = {512, 700},
                 .panelZ = 81,
                 .spotlightZ = 80,
                 .dimmerZ = 80,
                 .glide = 1s,
                 .jumpsToWait = true},
     .walkthroughSkips = {4, 7, 10, 13, 15, 16, 18, 19, 21, 22, 24, 25, 27, 28, 30, 31, 33, 34, 36, 37},
     .flightZ = 10,
     .jumpLandingSound = "ingredient put 1.mp3",
     .pulsesOnLanding = false,
     .childCopiesKeepZ = false,
     .progressZ = 10,
     .noSpaceZ = 5,
     .pollStopsArrivals = true,
     .freezesBeforeResult = true},
    {.shop = 2,
     .analyticsName = "Parvola : Parvola_2",
     .tapSound = "common tap 2.mp3",
     .pauseSound = "level number tap.mp3",
     .woosh = "dustbin woosh 3.mp3",
     .throwSound = "dustbin throw 3.mp3",
     .scale = Scale{0.8f, 1},
     .hasStationLayer = true,
     .customersAt = {50 - kSide, 0},
     .customersScale = 0.8f,
     .hintZ = 3,
     .panelZ = 3,
     .pauseAt = kPauseAtTheTop,
     .pauseZ = 3,
     .boardZ = 0,
     .upgradeScaleX = 1.2f,
     .tapTwiceZ = 4,
     .overlay = {.panelAbove = {512, 1100}, .panelShown = {512, 610 + kSide / 1.5f}, .panelZ = 2, .spotlightZ = 1},
     .walkthroughSkips =
         levels({{5, 6}, {10, 10}, {12, 12}, {15, 16}, {18, 22}, {25, 26}, {28, 28}, {30, 33}, {35, 35}}),
     .flightZ = 5,
     .shortestFlight = 100ms,
     .pulsesDustbin = true,
     .progressZ = 2,
     .noSpaceZ = 3,
     .whitensWhenShown = true},
    {.shop = 3,
     .analyticsName = "Parvola : Parvola_3",
     .tapSound = "common tap 3.mp3",
     .pauseSound = "level number tap.mp3",
     .woosh = "dustbin woosh 3.mp3",
     .throwSound = "dustbin throw 3.mp3",
     .scale = Scale{0.8f, 1},
     .hasStationLayer = true,
     .customersAt = {40 - kSide, 0},
     .customersScale = 0.8f,
     .hintZ = 3,
     .panelZ = 2,
     .pauseAt = kPauseAtTheTop,
     .pauseZ = 3,
     .boardZ = 1,
     .upgradeScaleX = 1.2f,
     .tapTwiceZ = 4,
     .overlay = {.panelAbove = {512, 1100}, .panelShown = {512, 610 + 65}, .panelZ = 2, .spotlightZ = 1},
     .walkthroughSkips = levels({{3, 3}, {6, 6}, {10, 10}, {12, 12}, {14, 16}, {18, 25}, {27, 35}}),
     .flightZ = 10,
     .shortestFlight = 100ms,
     .progressZ = 10,
     .noSpaceZ = 100,
     .pollsOnlyWhileOpen = true,
     .locksInputBeforeResult = true,
     .freezesUnderSuccess = false},
    {.shop = 4,
     .analyticsName = "Tovaline : Parvola_4",
     .tapSound = "common tap 4.mp3",
     .pauseSound = "level number tap.mp3",
     .woosh = "dustbin woosh 4.mp3",
     .throwSound = "dustbin throw 4.mp3",
     .scale = Scale{0.90140843f, 1.2f},
     .anchor = {0, 0.5f},
     .customersAt = {0, -70},
     .hintZ = 6,
     .panelZ = 50,
     .panelAt = {0, -65},
     .pauseAt = {50, 658},
     .pauseZ = 50,
     .pauseMenuAt = {63, 0},
     .boardZ = 1,
     .boardAt = {0, -65},
     .tapTwiceZ = 5,
     .overlay = {.panelAbove = {568, 835},
                 .panelShown = {568, 635},
                 .panelZ = 5,
                 .spotlightZ = 4,
                 .dimmerZ = 3,
                 .waitsForPanelToo = true},
     .walkthroughSkips = levels({{5, 5}, {9, 9}, {13, 13}, {15, 15}, {19, 40}}),
     .flightZ = 15,
     .shortestFlight = 100ms,
     .longestFlight = 200ms,
     .copiesScaleAndOpacity = true,
     .minusFiveZ = 5,
     .progressZ = 10,
     .noSpaceZ = 5,
     .pollsOnlyWhileOpen = true},
}};

}  // namespace

// Shop numbers start at 1 and the array at 0, so shop 4 reads row 3. Any number outside 1 to 4
// makes at() throw std::out_of_range, and 0 is caught too, since -1 turns into a huge index. The
// reference points into the table and stays valid while the program runs.
const ShopLook& shopLook(int shop) { return kLooks.at(shop - 1); }

}  // namespace parvola
