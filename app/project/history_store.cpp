#include "project/history_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "util/indexed_keys.h"
#include "core/settings_file.h"

namespace {

const QString kIndexFile = QStringLiteral("index.ini");

QString ImageKey(int k) { return QStringLiteral("ImagePath_%1").arg(k, 5, 10, QLatin1Char('0')); }

QString NineDigits(int n) { return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')); }

// More image keys than any series holds; a damaged count must not make a
// walk over billions of missing keys.
constexpr int kMaxImageKeys = 100000;

int ImageKeys(const QSettings& s) { return std::min(s.value(QStringLiteral("Images"), 0).toInt(), kMaxImageKeys); }

// The image paths of an entry, one per counted key (empty where a key is
// missing). Walks the keys the file has, so a damaged count costs nothing.
QStringList ImagePathList(const QSettings& s) {
  const int images = ImageKeys(s);
  QStringList paths(std::max(images, 0));
  for (const int k : IndexedKeys(s, QStringLiteral("ImagePath_"), images, ImageKey))
    paths[k] = s.value(ImageKey(k)).toString();
  return paths;
}

bool Exists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// An entry file that is missing reads as all defaults; QSettings gives
// exactly that for a file it cannot open.
CReadOnlySettings Open(const QString& entryFile) { return CReadOnlySettings(entryFile); }

}  // namespace

QString CHistoryStore::entryFile(int n) const {
  return m_strFolder + QStringLiteral("hist_") + NineDigits(n) + QStringLiteral(".ini");
}

QString CHistoryStore::previewWriteName(int n) const {
  return m_strFolder + QStringLiteral("image_") + NineDigits(n) + QStringLiteral(".pn8");
}

QString CHistoryStore::previewOfEntry(const QString& entryFile) {
  QString p = entryFile;
  p.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
  p.replace(QStringLiteral("hist_"), QStringLiteral("image_"));
  return p;
}

int CHistoryStore::readIndex() const {
  const CReadOnlySettings s(m_strFolder + kIndexFile);
  return s.value(QStringLiteral("Index"), 0).toInt();
}

bool CHistoryStore::writeIndex(int index) const {
  return UpdateSettingsFile(m_strFolder + kIndexFile,
                            [&](QSettings& s) { s.setValue(QStringLiteral("Index"), index); });
}

int CHistoryStore::writeEntry(const SHistoryEntryData& data, const QDateTime& now) const {
  if (!QDir().mkpath(m_strFolder)) return 0;
  const int n = readIndex() + 1;
  // The number is taken before the entry exists, so a failed write below
  // never hands the same number out twice.
  if (!writeIndex(n)) return 0;
  const bool written = WriteSettingsFile(entryFile(n), [&](QSettings& s) {
    s.setValue(QStringLiteral("IsProject"), data.bIsProject);
    if (data.bIsProject) s.setValue(QStringLiteral("ProjectPath"), data.strProjectPath);
    const QLocale locale = QLocale::system();
    s.setValue(QStringLiteral("Date"), locale.toString(now.date(), QLocale::LongFormat));
    s.setValue(QStringLiteral("Time"), locale.toString(now.time(), QLocale::LongFormat));
    s.setValue(QStringLiteral("NumberOfDay"), int(now.date().toJulianDay()));
    s.setValue(QStringLiteral("ProductFamily"), kProductFamily);
    if (data.bHasSeries) {
      for (int k = 0; k < data.images.size(); ++k) s.setValue(ImageKey(k), data.images[k]);
      s.setValue(QStringLiteral("Images"), int(data.images.size()));
      if (data.bHasMaster) {
        s.setValue(QStringLiteral("CameraData"), data.strCamera);
        s.setValue(QStringLiteral("Width"), data.uWidth);
        s.setValue(QStringLiteral("Height"), data.uHeight);
      }
    }
  });
  return written ? n : 0;
}

void CHistoryStore::previewSize(int width, int height, int* previewWidth, int* previewHeight) {
  const float s = std::sqrt(float(width) * float(height) / 50000.0f);
  *previewWidth = s > 0.0f ? int(float(width) / s) : 0;
  *previewHeight = s > 0.0f ? int(float(height) / s) : 0;
}

void CHistoryStore::removeDuplicates(int n) const {
  const int last = readIndex();
  const CReadOnlySettings ref = Open(entryFile(n));
  const bool project = ref.value(QStringLiteral("IsProject"), false).toBool();
  const QString path = ref.value(QStringLiteral("ProjectPath"), QString()).toString();
  const QStringList refImages = ImagePathList(ref);
  for (int j = 0; j <= last; ++j) {
    if (j == n) continue;
    const QString file = entryFile(j);
    if (!QFileInfo::exists(file)) continue;
    bool same;
    {
      const CReadOnlySettings other = Open(file);
      same = other.value(QStringLiteral("IsProject"), false).toBool() == project &&
             other.value(QStringLiteral("ProjectPath"), QString()).toString() == path &&
             ImagePathList(other) == refImages;
    }
    if (same) QFile::remove(file);
  }
}

void CHistoryStore::cleanup(const std::function<void(const QString&)>& log) const {
  const QString dashes = QStringLiteral("---------------------------------------------------------------");
  if (log) {
    log(dashes);
    log(QStringLiteral("CleanupHistoryEntries"));
  }
  QElapsedTimer timer;
  timer.start();
  QStringList projects, images;
  const int last = readIndex();
  for (int i = 1; i <= last; ++i) {
    if (!isValidAt(i)) continue;
    (isProject(i) ? projects : images) << entryFile(i);
  }
  if (log) {
    log(QStringLiteral("CreateHistoryLists: %1 ms").arg(timer.elapsed()));
    log(QStringLiteral("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaxProjectEntries));
    log(QStringLiteral("Image entries found: %1 - %2 allowed").arg(images.size()).arg(kMaxImageEntries));
  }
  auto trim = [&](const QStringList& list, int limit) {
    for (int i = 0; i < int(list.size()) - limit; ++i) {
      const QString preview = previewOfEntry(list[i]);
      if (log) {
        log(QStringLiteral("Remove: ") + list[i]);
        log(QStringLiteral("Remove: ") + preview);
      }
      QFile::remove(list[i]);
      QFile::remove(preview);
    }
  };
  trim(projects, kMaxProjectEntries);
  trim(images, kMaxImageEntries);
  if (log) log(dashes);
}

void CHistoryStore::createLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                                bool wantImageEntries, const std::function<void(float)>& progress,
                                const std::function<void(const QString&)>& log) const {
  QElapsedTimer timer;
  timer.start();
  const int last = readIndex();
  for (int i = 1; i <= last; ++i) {
    if (isValidAt(i)) {
      const bool project = isProject(i);
      if (project && wantProjectEntries && projectList) projectList->append(entryFile(i));
      else if (!project && wantImageEntries && imageList) imageList->append(entryFile(i));
    }
    if (progress && (i % 64 == 0 || i == last)) progress(float(i) / float(last));
  }
  if (progress) progress(1.0f);
  if (log) log(QStringLiteral("CreateHistoryLists: %1 ms").arg(timer.elapsed()));
}

void CHistoryStore::clear() const {
  const QDir dir(m_strFolder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name.contains(QLatin1Char('.'))) QFile::remove(dir.filePath(name));
}

bool CHistoryStore::isValid(const QString& entryFile) {
  if (!QFileInfo(entryFile).isFile()) return false;
  const CReadOnlySettings s = Open(entryFile);
  if (!s.contains(QStringLiteral("IsProject"))) return false;
  if (s.value(QStringLiteral("ProductFamily"), 0).toInt() != kProductFamily) return false;
  if (s.value(QStringLiteral("IsProject")).toBool())
    return s.contains(QStringLiteral("ProjectPath")) && Exists(s.value(QStringLiteral("ProjectPath")).toString());
  if (!s.contains(QStringLiteral("Images"))) return false;
  const int images = s.value(QStringLiteral("Images")).toInt();
  for (int k = 0; k < images; ++k) {
    const QString key = ImageKey(k);
    if (!s.contains(key) || !Exists(s.value(key).toString())) return false;
  }
  return true;
}

bool CHistoryStore::isProject(int n) const {
  return Open(entryFile(n)).value(QStringLiteral("IsProject"), false).toBool();
}

QString CHistoryStore::dateTime(const QString& entryFile) {
  const CReadOnlySettings s = Open(entryFile);
  return s.value(QStringLiteral("Date"), QString()).toString() + QStringLiteral(", ") +
         s.value(QStringLiteral("Time"), QString()).toString();
}

int CHistoryStore::imageCount(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("Images"), 0).toInt();
}

int CHistoryStore::dayNumber(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("NumberOfDay"), 0).toInt();
}

QString CHistoryStore::cameraData(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("CameraData"), QString()).toString();
}

unsigned CHistoryStore::width(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("Width"), 0u).toUInt();
}

unsigned CHistoryStore::height(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("Height"), 0u).toUInt();
}

QString CHistoryStore::projectPath(const QString& entryFile) {
  return Open(entryFile).value(QStringLiteral("ProjectPath"), QString()).toString();
}

QStringList CHistoryStore::imagePaths(const QString& entryFile) { return ImagePathList(Open(entryFile)); }
