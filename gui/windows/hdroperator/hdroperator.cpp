#include "windows/hdroperator/hdroperator.h"

IHDROperatorDock::IHDROperatorDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}
