#pragma once
// Screen classes and the sizes derived from them. The screen size is the one
// the engine was given at start-up; both dimensions are read at every call.

namespace GUI {

enum EScreenClass { eSCREEN_SMALL = 0, eSCREEN_MEDIUM = 1, eSCREEN_LARGE = 2 };

// large: width >= 3264 or height >= 1836; medium: not large and width >= 2176
// or height >= 1224; small: every other screen.
EScreenClass ScreenClass();
bool IsLargeScreen();

// size plus a quarter (large) or a twelfth (medium) of it times factor, rounded
// half away from zero.
int ScaleToScreen(int size, float factor);
// The width step of docks and panels: 250 (large), 150 (medium), 80 (small).
int ScreenWidthStep();
// 20 (large), 15 (medium), 10 (small)
float ScreenSizeStep();
// Hooks that callers route fixed pixel sizes and display scaling through.
int ScalePixels(int pixels);
float GetScaleFactor();

// A view twice as wide as high, factor x the screen width wide: the factor
// starts at `factor` and drops by 0.05 while the view is not lower than the
// screen (and the factor stays above 0.05). Single-precision, truncated.
void FitWideView(int screenWidth, int screenHeight, float factor, int* width, int* height);

// Half away from zero, through a 32-bit integer.
inline int RoundHalfAway(double v) { return v >= 0.0 ? int(v + 0.5) : int(v - 0.5); }

}  // namespace GUI
