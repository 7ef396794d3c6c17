#pragma once
// Add-on packages and the table of installed add-ons.
//
// A package is a ".luaddon" description (INI, group "Addon") beside folders
// with one operator definition file, preset files ("*.ini") and texture files
// ("*.dat"). The import copies them below the user folder's "Addons/" and
// writes a file list; at the next start the table reads every installed
// description, refusing add-ons of another family, of a newer program
// version or whose installed files changed size.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

struct SAddonInfo {
  bool loaded = false;  // accepted at start and active
  QString name;
  bool textures_2d = false;
  bool textures_3d = false;
  bool textures_an = false;
  bool textures_li = false;
  bool textures_nat = false;
  bool textures_cd0 = false;
  bool textures_cd2 = false;
  QString ppxml;
  QString settings;
  QString textures;
  QString xml;
  QString presets;
  int32_t addonversion = -1;
  int32_t family = -1;
  int32_t majorversion = -1;
  int32_t minorversion = -1;
  int32_t buildversion = -1;
  int32_t hash = 0;
  int32_t state = 0;  // 0 no objection, 1 family or version, 2 changed files
};

inline constexpr int kAddonTableSize = 128;
inline constexpr int32_t kAddonFamily = 13;
// The add-on identification value every package must carry in "Addon/hash".
inline constexpr int32_t kAddonIdentification = 0x56584F41;
// The program's version 3.31.04132 as one number.
inline constexpr int32_t kProgramVersionNumber = 33104132;
inline constexpr const char* kProgramVersionText = "V3.31.04132";

// (major * 100 + minor) * 100000 + build in signed 32-bit arithmetic.
int32_t AddonVersionNumber(int32_t major, int32_t minor, int32_t build);
// Resets `info` and copies every key the INI file holds.
void ReadAddonIni(const QString& path, SAddonInfo& info);
// The path with everything from its last "." replaced by ".ini".
QString AddonFileListPath(const QString& path);
// "%1 %2" of the translated product name parts.
QString ProgramDisplayName();

// A message for the user; the window shows it modally.
struct SAddonMessage {
  enum class EIcon { eNone, eInformation, eWarning };
  EIcon icon = EIcon::eNone;
  QString title;
  QString text;
};

using AddonTable = std::array<SAddonInfo, kAddonTableSize>;

class CAddonManager {
 public:
  // userFolder ends in "/"; every log line goes to `log`.
  CAddonManager(QString userFolder, std::function<void(const QString&)> log);

  QString addonsFolder() const { return m_userFolder + QStringLiteral("Addons/"); }
  const AddonTable& table() const { return m_table; }
  // True when the entry is shown by the information box and the removal.
  static bool isListed(const SAddonInfo& a) { return a.loaded || a.state != 0; }
  static bool isActive(const SAddonInfo& a) { return a.loaded && a.state == 0; }
  bool anyListed() const;
  // The family flags of all active add-ons, in family order 2d, cd0, cd2, nat, li, an.
  struct SFamilies {
    bool f2d = false, cd0 = false, cd2 = false, nat = false, li = false, an = false;
  };
  SFamilies enabledFamilies() const;

  // Start-up: deletes add-on preset and texture files no file list names,
  // then empty add-on folders.
  void removeUnusedAddonFiles();
  // Start-up: fills the table from the installed descriptions.
  void loadAddons();

  // Installs a package; the message tells the outcome.
  SAddonMessage importAddon(const QString& path);
  // Removes the add-on installed under the package file name of `chosenPath`
  // (only files inside the Addons folder are deleted).
  SAddonMessage removeAddon(const QString& chosenPath);
  // The rich text of the information box.
  QString infoText() const;

  const QStringList& importedThisRun() const { return m_imported; }
  const QStringList& removedThisRun() const { return m_removed; }

 private:
  bool insideAddonsFolder(const QString& path) const;

  QString m_userFolder;
  std::function<void(const QString&)> m_log;
  AddonTable m_table{};
  QStringList m_imported;
  QStringList m_removed;
};
