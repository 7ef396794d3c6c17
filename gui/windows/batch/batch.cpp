#include "windows/batch/batch.h"

IBatchWindow::IBatchWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("batch_window")) {}
