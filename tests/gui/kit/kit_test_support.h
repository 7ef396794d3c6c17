#pragma once
// Shared fixtures of the widget-kit tests: a fake engine link with a chosen
// screen size that records the theme colours, and helpers for modal boxes.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

#include "kit/engine_link.h"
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

// Installs a fake engine for the scope of one test and restores the link after.
class ScopedEngine {
 public:
  explicit ScopedEngine(int w = 1920, int h = 1080) {
    engine.iWidth = w;
    engine.iHeight = h;
    GUI::SetEngineLink(&engine);
  }
  ~ScopedEngine() { GUI::SetEngineLink(nullptr); }
  FakeEngine engine;
};

// Sets the style members without touching the file.
inline void SetStyle(int code, int colour, bool rounded, int level, const QString& family = QString()) {
  GUI::StyleManager().saveStyleSettings(code, colour, rounded, level, family);
}

// Runs `action` on the first modal widget that appears (polled by a timer),
// so that a test can answer a box that exec() runs.
inline void WhenModal(std::function<void(QWidget*)> action, int attempts = 200) {
  QTimer::singleShot(10, [action, attempts]() {
    if (QWidget* w = QApplication::activeModalWidget()) {
      action(w);
    } else if (attempts > 0) {
      WhenModal(action, attempts - 1);
    }
  });
}

}  // namespace kittest
