#pragma once
// The variant browser as the program calls it: the presets dock and the
// panels run it on their previews, the shortcut table reaches its keys.
// HDRAlgorithmBrowser (variant_browser.h) implements it.

#include <QStringList>

#include <cstdint>
#include <vector>

class CShortcutManager;

// A preview the browser shows (8-bit RGB, kept by the caller until the run
// returns).
struct SBrowserPreview {
  const uint8_t* pRgb = nullptr;
  int iWidth = 0, iHeight = 0;
};

class IVariantBrowser {
 public:
  virtual ~IVariantBrowser() = default;
  // Runs the browser modally on the previews with their captions, `current`
  // the preview standing for the current setting (negative: the reference
  // of the last run stays): the picked index, -1 without a pick, -2 when it
  // was closed from outside.
  virtual int run(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) = 0;
  virtual void setShortcuts(CShortcutManager* manager) = 0;
};
