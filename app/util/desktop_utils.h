#pragma once
// Default folders, the time stamp of settings files, the screen rectangles
// that place windows, and the program's per-user folders.

#include <QRect>
#include <QString>

#include <cstdint>

// The user's pictures and movies folders (the desktop's standard locations).
QString GetPicturesLocation();
QString GetMoviesLocation();
// Seconds since 1970-01-01 00:00:00 UTC.
uint32_t GetCurrentUtcTime();
// The primary screen's geometry, and the part of it not taken by panels
// (empty rectangles without a screen).
QRect GetScreenGeometry();
QRect GetAvailableScreenGeometry();

// The per-user product folder home/Vexo/ and the family folder
// home/LumoraData/, both ending in a slash.
QString UserFolderPath();
QString FamilyFolderPath();
