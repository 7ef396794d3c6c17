#pragma once
// The history store: one INI file per loaded image set or saved project in
// the history folder ("hist_%09d.ini", numbered in writing order, the newest
// number in "index.ini"), with a small preview picture beside it. The store
// writes entries, drops duplicates, keeps at most 100 project and 250 image
// entries, and answers the history view's questions about each entry.
//
// Entries whose files were moved away stay on disk and are skipped as not
// valid; numbers only grow until the history is cleared.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// What one entry records of the series (filled by the caller).
struct SHistoryEntryData {
  bool bIsProject = false;
  QString strProjectPath;   // project entries only
  bool bHasSeries = false;  // images, camera and size are written only with a series
  QStringList images;       // the series' real exposures in order
  bool bHasMaster = false;
  QString strCamera;
  unsigned uWidth = 0, uHeight = 0;
};

class CHistoryStore {
 public:
  static constexpr int kProductFamily = 13;
  static constexpr int kMaxProjectEntries = 100;
  static constexpr int kMaxImageEntries = 250;

  // folder ends with a separator.
  explicit CHistoryStore(QString folder) : m_strFolder(std::move(folder)) {}
  const QString& folder() const { return m_strFolder; }

  QString entryFile(int n) const;
  // The preview name the result writer is given (".pn8", stored as ".png").
  QString previewWriteName(int n) const;
  // The preview file of an entry file ("hist_" -> "image_", ".ini" -> ".png").
  static QString previewOfEntry(const QString& entryFile);

  int readIndex() const;
  bool writeIndex(int index) const;

  // Steps of writing an entry up to the preview: creates the folder, takes
  // the next number, writes "index.ini" at once and then the entry file.
  // Returns the entry's number, 0 when the folder or a file could not be
  // written.
  int writeEntry(const SHistoryEntryData& data, const QDateTime& now) const;

  // The preview size of a w x h image: about 50000 pixels whatever its size.
  static void previewSize(int width, int height, int* previewWidth, int* previewHeight);

  // Deletes every other entry file that records the same project or images
  // as entry n (their previews stay).
  void removeDuplicates(int n) const;
  // Removes the oldest valid entries beyond the limits, entry and preview.
  // log (may be null) receives the clean-up's report: the entry counts found,
  // the limits and every file removed; callers pass it only while logging is on.
  void cleanup(const std::function<void(const QString&)>& log) const;
  // Appends the valid entry files, oldest first. progress (may be null) gets
  // values in 0..1.
  void createLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                   bool wantImageEntries, const std::function<void(float)>& progress,
                   const std::function<void(const QString&)>& log) const;
  // Deletes every file of the folder whose name contains a dot.
  void clear() const;

  static bool isValid(const QString& entryFile);
  bool isValidAt(int n) const { return isValid(entryFile(n)); }
  bool isProject(int n) const;

  // Accessors on an entry file; a missing key gives the empty or zero value.
  static QString dateTime(const QString& entryFile);
  static int imageCount(const QString& entryFile);
  static int dayNumber(const QString& entryFile);
  static QString cameraData(const QString& entryFile);
  static unsigned width(const QString& entryFile);
  static unsigned height(const QString& entryFile);
  static QString projectPath(const QString& entryFile);
  static QStringList imagePaths(const QString& entryFile);

 private:
  QString m_strFolder;
};
