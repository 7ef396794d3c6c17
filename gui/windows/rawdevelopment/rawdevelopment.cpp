#include "windows/rawdevelopment/rawdevelopment.h"

IRawDevelopmentWindow::IRawDevelopmentWindow(QWidget* parent) : CChildWindow(parent, QString()) {}
