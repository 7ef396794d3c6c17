#include "windows/batch/batch.h"

CBatchWindowBase::CBatchWindowBase(QWidget* parent) : CChildWindow(parent, QStringLiteral("batch_window")) {}
