#include "windows/presets/presets.h"

IPresetsDock::IPresetsDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

IPresetsDock::~IPresetsDock() = default;
