#include "kit/screen.h"

#include "kit/gui_services.h"

namespace GUI {

EScreenClass ScreenClass() {
  const IEngineLink& engine = GuiServices().engine();
  if (engine.screenWidth() >= 3264 || engine.screenHeight() >= 1836) return eSCREEN_LARGE;
  if (engine.screenWidth() >= 2176 || engine.screenHeight() >= 1224) return eSCREEN_MEDIUM;
  return eSCREEN_SMALL;
}

bool IsLargeScreen() { return ScreenClass() == eSCREEN_LARGE; }

void FitWideView(int screenWidth, int screenHeight, float factor, int* width, int* height) {
  float f = factor;
  int w = 0, h = 0;
  do {
    w = int(float(screenWidth) * f);
    h = int(float(screenWidth) * f * 0.5f);
    f -= 0.05f;
  } while (h >= screenHeight && f > 0.05f);
  *width = w;
  *height = h;
}

int ScaleToScreen(int size, float factor) {
  double extra = 0.0;
  switch (ScreenClass()) {
    case eSCREEN_LARGE: extra = size * 0.25; break;
    case eSCREEN_MEDIUM: extra = size / 12.0; break;
    case eSCREEN_SMALL: break;
  }
  return RoundHalfAway(extra * factor + size);
}

float ScreenSizeStep() {
  switch (ScreenClass()) {
    case eSCREEN_LARGE: return 20.0f;
    case eSCREEN_MEDIUM: return 15.0f;
    case eSCREEN_SMALL: break;
  }
  return 10.0f;
}

int ScalePixels(int pixels) { return pixels; }

float GetScaleFactor() { return 1.0f; }

int ScreenWidthStep() {
  switch (ScreenClass()) {
    case eSCREEN_LARGE: return 250;
    case eSCREEN_MEDIUM: return 150;
    default: return 80;
  }
}

}  // namespace GUI
