#pragma once
// Where the game's component classes run in the engine's execution order (engine/execution_order.h),
// handed to it as each class registers. This table is what makes the game's start-up happen in
// its fixed sequence:
//   1. every Awake: the game manager loads the content and the language table, the ad facade
//      keeps its single instance, the CSJ bridge reaches the Java activity;
//   2. the panels start (register and hide), the GDT bridge starts;
//   3. the game manager starts (restores the progress, rebuilds the marks);
//   4. the stage select starts; 5. the section list starts;
//   6. the screen adapter starts last (fits the canvas, opens the splash).
// Classes not listed run at the engine's Default, in scene order, after its canvas and layout.
#include "engine/execution_order.h"

namespace order {

inline constexpr int Overlay = -300;       // the stand-in activity's own screens take the back key first
inline constexpr int Navigation = -200;    // then the game's back key closes what is on top, before the bridges' quit window
inline constexpr int AdFacade = -110;      // before the bridges: a second facade's object goes before its bridges wake
inline constexpr int Panels = -100;        // every panel but the stage select and the section list
inline constexpr int Bridges = -100;       // the ad-network bridges
inline constexpr int GameManager = 10;
inline constexpr int StageSelect = 100;
inline constexpr int SectionList = 200;
inline constexpr int ScreenAdapter = 1000;

}  // namespace order
