#pragma once
// The RAW Adjust Window's side file of a project ("RawModule/RawModule.ini"
// in the project's data folder): the open state of its four areas and the
// protect area's mask, show switch and softness. The reader gives plain
// values; the window applies them.

#include <QString>

#include <array>
#include <cstdint>

struct SRawModuleProject {
  // The four areas in the file's order: options, histogram, information,
  // protect. A missing key opens the options and closes the others.
  enum EArea { eOPTIONS, eHISTOGRAM, eINFORMATION, ePROTECT, eAREAS };
  static const std::array<const char*, eAREAS> kAreaGroups;

  // The file exists; its version (-1 when a key is missing).
  bool bFound = false;
  int iVersionMajor = -1, iVersionMinor = -1;
  // False when the file is missing or of another major version: the window
  // then keeps its cleared state.
  bool bLoaded = false;
  std::array<bool, eAREAS> abOpened{true, false, false, false};
  int32_t iProtectType = 0;
  bool bProtectShow = false;
  // Within 0..1; a missing key or text that is no number reads 1.
  float fProtectSoften = 1.0f;
};

// The side file's path in the area folder ("<data>/RawModule").
QString RawModuleProjectFile(const QString& folder);
// Reads "<data>/RawModule/RawModule.ini".
SRawModuleProject ReadRawModuleProject(const QString& dataFolder);
