#pragma once
// Writing a settings file whole or not at all.

#include <QString>
#include <functional>

class QSettings;

// Fills a settings object on a private temporary file and, once that is
// complete, replaces `path` with it through a save-and-rename. On failure the
// previous file stays as it was, and no unsaved value lingers in the settings
// class's per-file cache of `path` to be read back later as if stored.
bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill);
