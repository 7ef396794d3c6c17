#pragma once
// Preset files on disk: where the system and user presets lie, the names of
// new user preset files, unique time stamps, the import check and its
// report, and file names made safe from preset names.

#include <QSet>
#include <QString>
#include <QStringList>

namespace Presets {

// The version value of the newest preset format the program reads.
inline constexpr int kVersionFamily = 13;
inline constexpr int kMaxVersionValue = 33104132;

// Import check results.
enum EPresetCheck : int {
  ePRESET_IMPORTABLE = 0,
  ePRESET_NO_TIMESTAMP = 1,
  ePRESET_NO_DISPLAYNAME = 2,
  ePRESET_NO_CATEGORY = 3,
  ePRESET_INCOMPATIBLE = 4,
  ePRESET_PRESENT = 5,
  ePRESET_ADDON = 6,
};

// home + "/Vexo/"
QString UserFolder();
// current folder + "/settings/"
QString SystemFolder();
// "vexopp_v3_*.ini"
QString SystemFilter();
// "vexopp_vu_*.ini"
QString UserFilter();

// Regular files of the folder matching the filter, sorted by name.
QStringList ListPresetFiles(const QString& folder, const QString& filter);

// The number after the highest "vexopp_vu_<n>.ini" among the names (0 with
// none); names whose number part is no number count as 0.
int NextUserPresetNumber(const QStringList& names);
// userFolder + "vexopp_vu_%06i.ini" with the next number; never the path of
// an existing file.
QString NextUserPresetPath(const QString& userFolder);

// The current UTC time in seconds, raised until it is neither in `taken`
// nor at or below a stamp handed out before in this run.
uint UniqueTimeStamp(const QSet<uint>& taken);
// The TimeStamp values of the user presets in the folder.
QSet<uint> UserPresetTimeStamps(const QString& userFolder);

// The import check of one candidate file against the system and user presets.
int CheckPresetFile(const QString& path, const QString& systemFolder, const QString& userFolder);

// Copies a file to a path that does not exist yet; false (and nothing
// written) when the target exists or the copy fails.
bool CopyToNewFile(const QString& from, const QString& to);

// A name usable as one file name: path separators, control characters and
// the characters that file systems refuse become "_", leading dots and
// trailing blanks and dots go; an empty result is "_".
QString SanitiseFileName(const QString& name);

// The import's report: five coloured lists in a fixed order.
class CImportReport {
 public:
  enum EList { eIMPORTED = 0, ePRESENT = 1, eINCOMPATIBLE = 2, eFAULTY = 3, eADDON = 4, eLISTS = 5 };
  // Headings are translated in the dock's context.
  CImportReport();
  // Files with the check code (imported files with code 0).
  void add(int code, const QString& fileName);
  int count(EList list) const { return m_counts[list]; }
  bool isEmpty() const;
  // The rich text of the message box.
  QString html() const;
  static EList ListOf(int code);

 private:
  QString m_texts[eLISTS];
  int m_counts[eLISTS] = {};
};

}  // namespace Presets
