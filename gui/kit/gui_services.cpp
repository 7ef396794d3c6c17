#include "kit/gui_services.h"

#include "core/engine.h"
#include "core/parameters.h"
#include "kit/prompt.h"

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
CDialogPrompt g_dialogPrompt;
SGuiServices g_freshProgram;
SGuiServices* g_pInstalled = nullptr;

}  // namespace

IEngineLink& SGuiServices::engine() const { return pEngine ? *pEngine : g_engineLink; }
IPrompt& SGuiServices::prompt() const { return pPrompt ? *pPrompt : g_dialogPrompt; }

SGuiServices& GuiServices() { return g_pInstalled ? *g_pInstalled : g_freshProgram; }
void InstallGuiServices(SGuiServices* services) { g_pInstalled = services; }

CScopedGuiServices::CScopedGuiServices() : services(GuiServices()), m_pPrevious(g_pInstalled) {
  g_pInstalled = &services;
}
CScopedGuiServices::~CScopedGuiServices() { g_pInstalled = m_pPrevious; }

}  // namespace GUI
