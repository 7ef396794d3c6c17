#include "kit/engine_link.h"

#include "core/engine.h"
#include "core/parameters.h"

namespace GUI {
namespace {

// Forwards to the engine's interface cells.
class CEngineForwardLink final : public IEngineLink {
 public:
  int screenWidth() const override { return MP_UI_GetScreenWidth(); }
  int screenHeight() const override { return MP_UI_GetScreenHeight(); }
  void setThemeColor(int index, int rgb) override {
    using Setter = void (*)(int);
    static constexpr Setter kSetters[7] = {MP_UI_SetThemeColor1, MP_UI_SetThemeColor2, MP_UI_SetThemeColor3,
                                           MP_UI_SetThemeColor4, MP_UI_SetThemeColor5, MP_UI_SetThemeColor6,
                                           MP_UI_SetThemeColor7};
    if (index >= 1 && index <= 7) kSetters[index - 1](rgb);
  }
  int themeColor1() const override { return MP_UI_GetThemeColor1(); }
  void setThemeFactor(float factor) override { MP_UI_SetThemeFactor(factor); }
  float unitKernelMultiplier() const override { return MP_UI_GetUnitKernelMultiplier(); }
  void setLastSliderValue(float value) override { MP_UI_SetLastSliderValue(value); }
};

CEngineForwardLink g_engineLink;
IEngineLink* g_pLink = nullptr;

}  // namespace

IEngineLink& EngineLink() { return g_pLink ? *g_pLink : static_cast<IEngineLink&>(g_engineLink); }

void SetEngineLink(IEngineLink* link) { g_pLink = link; }

}  // namespace GUI
