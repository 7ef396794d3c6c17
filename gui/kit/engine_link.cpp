#include "kit/engine_link.h"

namespace GUI {
namespace {

// Forwards to the engine's interface cells.
// TODO(merge): the engine's screen-size, theme and kernel-multiplier cells land
// with the engine state; until then this link keeps the values itself.
class CEngineForwardLink final : public IEngineLink {
 public:
  int screenWidth() const override { return m_iScreenWidth; }
  int screenHeight() const override { return m_iScreenHeight; }
  void setThemeColor(int index, int rgb) override {
    if (index >= 1 && index <= 7) m_iTheme[index - 1] = rgb;
  }
  int themeColor1() const override { return m_iTheme[0]; }
  void setThemeFactor(float factor) override { m_fThemeFactor = factor; }
  float unitKernelMultiplier() const override { return 0.5f; }
  void setLastSliderValue(float value) override { m_fLastSlider = value; }

 private:
  int m_iScreenWidth = 1920;
  int m_iScreenHeight = 1080;
  int m_iTheme[7] = {};
  float m_fThemeFactor = 0.0f;
  float m_fLastSlider = 0.0f;
};

CEngineForwardLink g_engineLink;
IEngineLink* g_pLink = nullptr;

}  // namespace

IEngineLink& EngineLink() { return g_pLink ? *g_pLink : static_cast<IEngineLink&>(g_engineLink); }

void SetEngineLink(IEngineLink* link) { g_pLink = link; }

}  // namespace GUI
