#include "windows/hdroperator/hdroperator.h"

#include <cstring>

CHDROperatorDockBase::CHDROperatorDockBase(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags) {}

void CHDROperatorDockBase::getOperatorParameters(float* rows) const {
  if (rows) std::memset(rows, 0, sizeof(float) * 11 * 256);
}
