#pragma once
// Types the main window's signals and slots carry as plain pointers.

#include <QMetaType>

class CPostProcessing;
class HDRPresetGroupBox;
class CExposure;

Q_DECLARE_OPAQUE_POINTER(CPostProcessing*)
Q_DECLARE_OPAQUE_POINTER(HDRPresetGroupBox*)
Q_DECLARE_OPAQUE_POINTER(CExposure*)
