#pragma once
// The main window's small settings files in the user folder: "window.ini"
// (geometry, dock state and sizes, the view switches), "collapsibles.ini"
// (which panel groups are open), the dialog memory "lastsaveformat.ini"
// (the last dialog folders and formats), "lastfilefilter.ini" and
// "lastvideofilefilter.ini" (the last open filters), and "welcome.ini" (whether the welcome window shows at
// start). The readers give what the files hold; the windows apply it.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

struct SWindowIni {
  std::optional<QByteArray> geometry, state;  // as the window saved them
  // A dock's size counts only with both keys; each is read as an unsigned
  // number (0 when it is none) and handed on as int.
  std::optional<QSize> presetsDock, infoDock;
  std::optional<bool> infoShown, exifShown, histogramShown, frameColour, additionalPreview, compareWindow,
      timelineWindow;
};
SWindowIni ReadWindowIni(const QString& path);

// Whether the group of `key` is open: the stored state, open when none is
// stored or the key is empty.
bool ReadCollapsibleOpen(const QString& path, const QString& key);
// Whether a state is stored for `key` (never for an empty key).
bool HasCollapsibleState(const QString& path, const QString& key);

// The folder stored under `key`; empty when the file does not exist.
QString ReadLastDialogPath(const QString& path, const QString& key);
// The text a dialog-memory file stores under `key`; empty when the file
// does not exist.
QString ReadDialogMemory(const QString& path, const QString& key);
// Stores `value` under `key` of a dialog-memory file, keeping its other keys;
// committed whole, so a failed write leaves the file as it was.
bool WriteDialogMemory(const QString& path, const QString& key, const QString& value, QString* error = nullptr);

// The welcome window's switch; empty when the file holds none.
std::optional<bool> ReadWelcomeShowAlways(const QString& path);
