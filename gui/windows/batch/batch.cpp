#include "windows/batch/batch.h"

IBatchWindow::IBatchWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("batch_window")) {}
