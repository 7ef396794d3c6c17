#pragma once
// What the widget kit needs of the engine: the screen size given at start-up,
// the theme colours for the display renderers, the unit kernel multiplier and
// the last-slider cell. The default link forwards to the engine; tests install
// a fake to choose a screen size and watch the theme colours.

namespace GUI {

class IEngineLink {
 public:
  virtual ~IEngineLink() = default;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // index 1..7, colour 0xRRGGBB
  virtual void setThemeColor(int index, int rgb) = 0;
  virtual int themeColor1() const = 0;
  virtual void setThemeFactor(float factor) = 0;
  virtual float unitKernelMultiplier() const = 0;
  virtual void setLastSliderValue(float value) = 0;
};

// The link in use: the one installed by SetEngineLink, else the engine itself.
IEngineLink& EngineLink();
// Installs a link (null restores the engine link). The caller keeps ownership.
void SetEngineLink(IEngineLink* link);

}  // namespace GUI
