#pragma once
// The RAW module window as the program calls it: the main window runs it on
// the loaded series, the shortcut table reaches its keys. CRawModule
// (raw_module.h) implements it.

class CShortcutManager;

class IRawModule {
 public:
  virtual ~IRawModule() = default;
  // Runs the RAW adjustment window modally on the loaded series.
  virtual void ShowOnSeries() = 0;
  virtual void SetShortcuts(CShortcutManager* manager) = 0;
};
