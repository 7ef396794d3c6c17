#include "windows/crop/crop.h"

ICropWindow::ICropWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("crop_window")) {}

SCropResult ICropWindow::ShowCrop(int mode) {
  (void)mode;
  SCropResult result;
  result.bLeftWithoutCrop = Show() != GUI::eACCEPTED;
  return result;
}
