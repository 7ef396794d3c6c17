#include "windows/rawdevelopment/rawdevelopment.h"

IRawDevelopmentWindow::IRawDevelopmentWindow(QWidget* parent) : IChildWindow(parent, QString()) {}
