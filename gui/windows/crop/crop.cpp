#include "windows/crop/crop.h"

CCropWindowBase::CCropWindowBase(QWidget* parent) : CChildWindow(parent, QStringLiteral("crop_window")) {}

SCropResult CCropWindowBase::ShowCrop(int mode) {
  (void)mode;
  SCropResult result;
  result.bLeftWithoutCrop = Show() != GUI::eACCEPTED;
  return result;
}
