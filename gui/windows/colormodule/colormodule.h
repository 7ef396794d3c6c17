#pragma once
// The colour-adjust window as the program calls it: the post-processing dock
// runs and clears it, a render takes its calculation record through the
// recipe, the shortcut table reaches its keys. CColorModule
// (color_module.h) implements it.

class CShortcutManager;
struct SCMCalcParams;

class IColorModule {
 public:
  virtual ~IColorModule() = default;
  // Runs the window modally; true when the user's changes were taken over.
  virtual bool ShowModule() = 0;
  virtual void Clear() = 0;
  virtual void SetShortcuts(CShortcutManager* manager) = 0;
  // The record a render applies (null: none).
  virtual const SCMCalcParams* CreateExternalCalcParams() = 0;
};
