#pragma once
// Shared fixtures of the widget-kit tests: a fake engine link with a chosen
// screen size that records the theme colours, and a scripted prompt.

#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kittest {

class FakeEngine : public GUI::IEngineLink {
 public:
  int iWidth = 1920, iHeight = 1080;
  int theme[8] = {};
  float fThemeFactor = 0.0f;
  float fKernelMultiplier = 0.5f;
  float fLastSlider = -1.0f;
  int iThemeCalls = 0;

  int screenWidth() const override { return iWidth; }
  int screenHeight() const override { return iHeight; }
  void setThemeColor(int index, int rgb) override {
    theme[index] = rgb;
    ++iThemeCalls;
  }
  int themeColor1() const override { return theme[1]; }
  void setThemeFactor(float f) override { fThemeFactor = f; }
  float unitKernelMultiplier() const override { return fKernelMultiplier; }
  void setLastSliderValue(float v) override { fLastSlider = v; }
};

// Installs a fake engine for the scope of one test and restores the context after.
class ScopedEngine {
 public:
  explicit ScopedEngine(int w = 1920, int h = 1080) {
    engine.iWidth = w;
    engine.iHeight = h;
    context.services.pEngine = &engine;
  }
  FakeEngine engine;
  GUI::CScopedGuiServices context;
};

// Installs a scripted prompt for the scope of one test; a prompt the test did
// not queue an answer for fails the test.
class ScopedPrompt {
 public:
  ScopedPrompt() {
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << ": " << p.strText.toStdString();
    };
    context.services.pPrompt = &prompt;
  }
  ~ScopedPrompt() { EXPECT_EQ(prompt.pending(), 0u) << "scripted answers left unused"; }
  GUI::CScriptedPrompt prompt;
  GUI::CScopedGuiServices context;
};

// Sets the style members without touching the file.
inline void SetStyle(int code, int colour, bool rounded, int level, const QString& family = QString()) {
  GUI::StyleManager().saveStyleSettings(code, colour, rounded, level, family);
}

}  // namespace kittest
