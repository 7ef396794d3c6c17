#include "windows/crop/crop.h"

ICropWindow::ICropWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("crop_window")) {}
