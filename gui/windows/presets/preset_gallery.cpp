#include "windows/presets/preset_gallery.h"

#include <QDesktopServices>

IUrlOpener::~IUrlOpener() = default;

bool CDesktopUrlOpener::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
