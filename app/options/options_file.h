#pragma once
// The program options file "options.ini" in the user folder: its keys in
// write order (a row each of the file's table), the value each key holds and
// how a load treats a missing key.
// The record is also the program's settings while it runs (options_store.h):
// its last fields are settings of the run that the file does not hold.

#include <QString>

#include <array>
#include <cstddef>
#include <span>

inline constexpr int kExternalEditorCount = 12;
inline constexpr int kStandardPathCount = 5;

struct SOptionsValues {
  std::array<QString, kStandardPathCount> standardPaths;  // projects, series, single, results, presets
  bool useOriginalPath = true;
  int exportFormat = 1;  // 0 ".tif", 1 ".jpg", 2 ".tiff"
  std::array<QString, kExternalEditorCount> editorPaths;
  std::array<QString, kExternalEditorCount> editorNames;
  int editorIndex = 0;
  QString exportPrefix;
  QString exportSuffix = QStringLiteral("VEXO");
  double gamma = 2.2;
  bool gammaView = false;
  bool openCL = true;
  float compressionLevel = 0.2f;  // slider position 0..1
  bool multithreadCompression = true;
  bool undoSave = true;
  int undoAmountIndex = 5;
  double undoSafetyMem = 0.0;  // gigabytes
  bool toolTips = true;
  bool statusBar = true;
  int progressBar = 3;
  int vrMaskMode = 0;
  float jpgQuality = 1.0f;  // slider position 0..1
  bool jpgProgressive = false;
  bool jpgOptimize = false;
  int tifCompression = 0;
  int pngCompression = 2;
  bool pngInterlace = false;
  float webpQuality = 74.0f / 99.0f;  // slider position 0..1
  bool webpLossless = false;
  int autoFirstImage = 1;
  bool resetVirtualDetail = true;
  bool autoSafeBox = true;
  bool autoInfoBox = true;
  bool autoRAWNeverSaveProfile = false;
  bool autoUndoRAW = false;
  bool autoUndoHDRpaint = false;
  bool autoUndoStencil = false;
  bool autoUndoSelectivePaint = false;
  bool autoUndoColorModule = false;
  bool autoRawDevOnImport = true;
  bool batchRecursive = false;
  bool batchAutoLoad = false;
  bool batchAutoAddExtension = false;
  bool videoSettingsReset = true;
  bool videoTimelineReduced = false;

  // Not in the file: they live for one run.
  std::array<float, 3> luminanceWeights{0.5f, 0.5f, 0.5f};  // red, green, blue slider positions 0..1
  int mainImageRefreshInterval = 500;                       // ms, 50..10000
  int tm3dLevel = 0;                                        // tone-mapping iterations 0..20

  bool operator==(const SOptionsValues&) const = default;
};

// What a load found besides the values: the keys whose presence triggers
// further work in the window.
struct SOptionsLoadResult {
  bool openCLPresent = false;
  bool compressionLevelPresent = false;
  bool undoSavePresent = false;
};

class COptionsFile {
 public:
  // home + "/Vexo/options.ini"
  static QString DefaultPath();
  // Keys in write order, as many as the table has rows.
  static std::span<const char* const> Keys();

  explicit COptionsFile(const QString& path) : m_strPath(path) {}
  const QString& path() const { return m_strPath; }
  bool exists() const;

  // Updates `values` from the file: a key the file lacks leaves its value
  // unchanged, except the keys read regardless (paths, the first editor) and
  // those with a value of their own when missing. An editor index outside
  // 0..11 reads as 0.
  SOptionsLoadResult load(SOptionsValues& values) const;
  // Removes every key of the file and writes every key in order; false
  // when the file could not be written.
  bool write(const SOptionsValues& values) const;

  // The path file (".pth"): the twelve editor paths and names. Writing keeps
  // the file's other keys; loading reads the first path in any case and the
  // others only when present.
  bool writeEditors(const SOptionsValues& values) const;
  void loadEditors(SOptionsValues& values) const;

 private:
  QString m_strPath;
};

// Check boxes are stored by their Qt check state (0 or 2) under these keys.
inline constexpr int kCheckStateTicked = 2;
