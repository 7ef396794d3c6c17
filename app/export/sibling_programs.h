#pragma once
// The product family's installed programs: every program writes one INI
// file into "LumoraData" of the home folder; the ones found are offered for
// sending the result, in family order and newest version first. The last
// choice is kept in "selectedexternal.ini" of the user folder.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct SSiblingProgram {
  QString application;  // "Application": the executable
  QString path;         // "Path": the program's folder
  QString displayName;  // "Display_Name"
  int family = 0;       // "Version_Family"
  int version = 0;      // "Version_Version"
};

// This program's own family and version: never listed.
inline constexpr int kOwnFamily = 13;
inline constexpr int kOwnVersion = 3;

// Reads the "*.ini" files of the folder by name; unreadable keys read empty or 0.
std::vector<SSiblingProgram> ReadSiblingRegistry(const QString& folder);
// One registry file's text (as the files hold it).
SSiblingProgram ParseSiblingEntry(const QString& iniPath);

// The executable a listed entry must have: Path + "/" + Display_Name.
QString SiblingExecutable(const SSiblingProgram& program);

struct SSiblingList {
  QStringList names;     // display names, in offer order
  QStringList programs;  // the executables at the same index
};
// Families from 0 up, versions 4 down to 0, file order within; this program
// itself, names containing "video" (any case) and entries whose executable
// is missing (`exists`) are left out.
SSiblingList SelectSiblingPrograms(const std::vector<SSiblingProgram>& entries,
                                   const std::function<bool(const QString&)>& exists);

// The program at `index`, or empty when the list has no such entry.
QString SiblingProgramAt(const SSiblingList& list, int index);

QString LoadSelectedSibling(const QString& userFolder);
// False when the choice cannot be stored; *error receives why.
bool SaveSelectedSibling(const QString& userFolder, const QString& name, QString* error = nullptr);
