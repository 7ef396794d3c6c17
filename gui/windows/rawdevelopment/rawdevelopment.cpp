#include "windows/rawdevelopment/rawdevelopment.h"

CRawDevelopmentWindowBase::CRawDevelopmentWindowBase(QWidget* parent) : CChildWindow(parent, QString()) {}
