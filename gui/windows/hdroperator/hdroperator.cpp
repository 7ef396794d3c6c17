#include "windows/hdroperator/hdroperator.h"

#include <cstring>

IHDROperatorDock::IHDROperatorDock(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

void IHDROperatorDock::getOperatorParameters(float* rows) const {
  if (rows) std::memset(rows, 0, sizeof(float) * 11 * 256);
}
