#include "windows/rawmodule/rawmodule.h"

IRawModule::IRawModule(QWidget* parent) : IChildWindow(parent, QStringLiteral("raw_adjust_window")) {}
