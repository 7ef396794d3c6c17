#pragma once
// The files each start leaves for other programs and for later starts: the
// family registry file, the plug-in settings file with the copy of the
// photo-manager plug-in folder, the language file of the installer's
// "-InitializeAndExit" switch and the first-start page counter.

#include <QString>
#include <QUrl>

#include <functional>

// home/LumoraData/Vexo.ini: where the program is and its version. The
// program's executable is the last one of the program folder in name order
// that is neither the probe nor an uninstaller.
// False when the file cannot be written; *error receives why.
bool WriteProductRegistryFile(const QString& programFolder, QString* error = nullptr);

// home/Vexo/plugin.ini: the program folder for the image-editor plug-in.
// False when the file cannot be written; *error receives why.
bool WritePluginSettingsFile(const QString& programFolder, QString* error = nullptr);

// Copies the program folder's LightroomPlugin folder into
// `appDataPath`/Adobe/Lightroom/Modules when both folders exist; `copy` is
// the recursive copy (source, destination). False when nothing was copied.
bool CopyEditorPluginFolder(const QString& programFolder, const QString& appDataPath,
                            const std::function<bool(const QString&, const QString&)>& copy);

// The language code of an installer's switch ("-Lang_FR" gives "fr_FR");
// empty for anything else (compared exactly).
QString LanguageCodeOfSwitch(const QString& languageSwitch);
// Writes the switch's code into the language file; false for no switch.
bool ApplyLanguageSwitch(const QString& languageSwitch);

// The first-start page: counts the start in home/Vexo/oem.ini while the
// program folder's settings/link_vexo.ini names a page, and returns the
// page when it is due (the first two starts); empty otherwise. Only web
// addresses (http, https) are returned.
QUrl CountStartAndGetFirstStartPage(const QString& programFolder);
