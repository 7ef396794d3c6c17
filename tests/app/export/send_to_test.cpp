// Exporting for another program: the extension table, the collision suffix,
// the export folder's clean-up, the filter plug-in's export target and the
// files an editor is started with.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "export/send_to.h"
#include "instance/hand_over_file.h"

namespace {

// Sets an environment variable (or, with a null value, removes it) for the
// length of a scope.
class CEnvironmentValue {
 public:
  CEnvironmentValue(const char* name, const QString* value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name)) {
    if (value) qputenv(name, QFile::encodeName(*value));
    else qunsetenv(name);
  }
  ~CEnvironmentValue() {
    if (m_had) qputenv(m_name, m_saved);
    else qunsetenv(m_name);
  }
  CEnvironmentValue(const CEnvironmentValue&) = delete;
  CEnvironmentValue& operator=(const CEnvironmentValue&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_saved;
};

// The user's cache folder as the XDG rules name it: $XDG_CACHE_HOME when
// set, else ~/.cache.
QString XdgCacheFolder() {
  const QString set = qEnvironmentVariable("XDG_CACHE_HOME");
  return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : set;
}

void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

TEST(SendTo, ExportFormatIndexGivesTheEnding) {
  const struct {
    int index;
    const char* ending;
  } cases[] = {{0, ".tif"}, {1, ".jpg"}, {2, ".tiff"}, {3, ".tiff"}, {-1, ".tiff"}};
  for (const auto& c : cases) EXPECT_EQ(ExportExtensionForFormat(c.index), QLatin1String(c.ending)) << c.index;
}

TEST(SendTo, NamesFoldersAndEndings) {
  EXPECT_EQ(ExportBaseName("img", "pre", "VEXO"), QStringLiteral("pre_img_VEXO"));
  EXPECT_EQ(ExportBaseName("img", "", "VEXO"), QStringLiteral("img_VEXO"));
  EXPECT_EQ(ExportBaseName("img", "pre", ""), QStringLiteral("pre_img"));
  EXPECT_EQ(ExportFolderOfSource("C:\\Bilder\\a.jpg"), QStringLiteral("C:/Bilder/"));
  EXPECT_EQ(ExportFolderOfSource("/data/a.jpg"), QStringLiteral("/data/"));
  EXPECT_EQ(ExportDiskExtension(".tif32"), QStringLiteral(".tif"));
  EXPECT_EQ(ExportDiskExtension(".jpg"), QStringLiteral(".jpg"));
}

// The export folder lies in the user's cache folder as the XDG rules name
// it, wherever the home, that folder and the temporary folder are (a home
// under the temporary folder, as on many build machines, puts it there),
// and is made private there.
TEST(SendTo, TheExportFolderIsInTheUsersCacheFolderAndPrivate) {
  EXPECT_EQ(SendToExportFolder(), XdgCacheFolder() + QStringLiteral("/VexoLumoraExport/"));  // as run

  QTemporaryDir dir;
  const QString home = dir.filePath(QStringLiteral("home with space"));
  const QString cache = dir.filePath(QStringLiteral("elsewhere/cache"));
  const QString empty;
  const struct {
    const char* what;
    const QString* cacheHome;  // XDG_CACHE_HOME; null: not set
    QString expected;
  } cases[] = {
      {"XDG_CACHE_HOME set", &cache, cache + QStringLiteral("/VexoLumoraExport/")},
      {"XDG_CACHE_HOME not set", nullptr, home + QStringLiteral("/.cache/VexoLumoraExport/")},
      {"XDG_CACHE_HOME empty", &empty, home + QStringLiteral("/.cache/VexoLumoraExport/")},
  };
  // The home under the temporary folder.
  const QString temp = dir.path();
  const CEnvironmentValue tempAt("TMPDIR", &temp);
  const CEnvironmentValue homeAt("HOME", &home);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CEnvironmentValue cacheAt("XDG_CACHE_HOME", c.cacheHome);
    const QString folder = SendToExportFolder();
    EXPECT_EQ(folder, c.expected);
    ASSERT_EQ(PrepareSendToExportFolder(folder), QString());
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(QDir::cleanPath(folder)).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
}

TEST(SendTo, AnExistingExportGetsTheDateTimeSuffix) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  const QDateTime now(QDate(2026, 12, 13), QTime(23, 15, 0));
  EXPECT_EQ(SendToTarget(folder, "name", ".tif", false, now), folder + "name.tif");
  Touch(folder + "name.tif");
  EXPECT_EQ(SendToTarget(folder, "name", ".tif", false, now), folder + "name_20261213_231500.tif");
  // A 32-bit TIFF lands as ".tif": that file decides.
  EXPECT_EQ(SendToTarget(folder, "name", ".tif32", false, now), folder + "name_20261213_231500.tif32");
  EXPECT_EQ(SendToTarget(folder, "other", ".tif32", false, now), folder + "other.tif32");
  // The plug-in's target is kept: the plug-in reads that very file.
  EXPECT_EQ(SendToTarget(folder, "name", ".tif", true, now), folder + "name.tif");
}

// The export folder is made private, with a record of what the exports
// wrote there; clearing it removes those files and nothing else: not a
// photo the user put there, not what a link points to.
TEST(SendTo, ClearingRemovesOnlyTheFilesTheExportsWrote) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("cache/VexoLumoraExport/");
  ASSERT_EQ(PrepareSendToExportFolder(folder), QString());
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath("cache/VexoLumoraExport")).constData(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(PrepareSendToExportFolder(folder), QString());  // again: the same folder, still the program's

  const QString photo = dir.filePath("photo.jpg");
  Touch(photo);
  for (const char* written : {"a.tif", "b.jpg", "c.tif32", "d.tif"}) {
    ASSERT_TRUE(RecordSendToExport(folder, folder + written)) << written;
    if (QByteArray(written) != "d.tif") Touch(folder + QString(written).replace(".tif32", ".tif"));
  }
  // Placed by the user, or a recorded name that became a link to a photo.
  Touch(folder + "mine.jpg");
  ASSERT_TRUE(QFile::link(photo, folder + "d.tif"));
  EXPECT_FALSE(RecordSendToExport(folder, dir.filePath("elsewhere.tif")));  // not in the folder

  const QStringList removed = ClearSendToExportFolder(folder);
  EXPECT_EQ(removed, (QStringList{folder + "a.tif", folder + "b.jpg", folder + "c.tif"}));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name), (QStringList{"d.tif", "mine.jpg"}));
  EXPECT_TRUE(QFileInfo(photo).isFile());
  // The record was emptied: a second clearing removes nothing.
  Touch(folder + "a.tif");
  EXPECT_TRUE(ClearSendToExportFolder(folder).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(folder + "a.tif"));
}

// A folder the program did not make is neither used nor cleared: a link in
// its place (to the user's photos, say) or a folder without the record.
TEST(SendTo, AFolderTheProgramDidNotMakeIsRefusedAndKept) {
  QTemporaryDir dir;
  const QString photos = dir.filePath("photos");
  ASSERT_TRUE(QDir().mkpath(photos));
  for (const char* n : {"a.tif", "b.tiff", "c.jpg", "d.jp2", "e.png", "f.txt"}) Touch(photos + "/" + n);
  const QString link = dir.filePath("linked/VexoLumoraExport/");
  ASSERT_TRUE(QDir().mkpath(dir.filePath("linked")));
  ASSERT_TRUE(QFile::link(photos, dir.filePath("linked/VexoLumoraExport")));
  const QString plain = dir.filePath("plain/VexoLumoraExport/");
  ASSERT_TRUE(QDir().mkpath(plain));
  Touch(plain + "g.jpg");
  const struct {
    QString folder, reason;
  } cases[] = {
      {link, QStringLiteral("an seiner Stelle steht ein Link")},
      {plain, QStringLiteral("Vexo hat ihn nicht angelegt")},
  };
  for (const auto& c : cases) {
    const QString refused = PrepareSendToExportFolder(c.folder);
    EXPECT_TRUE(refused.contains(QDir::cleanPath(c.folder)) && refused.contains(c.reason))
        << refused.toStdString();
    EXPECT_TRUE(ClearSendToExportFolder(c.folder).isEmpty()) << c.folder.toStdString();
    EXPECT_FALSE(RecordSendToExport(c.folder, c.folder + "x.tif")) << c.folder.toStdString();
  }
  EXPECT_EQ(QDir(photos).entryList(QDir::Files).size(), 6);
  EXPECT_TRUE(QFileInfo(plain + "g.jpg").isFile());
  EXPECT_TRUE(QFileInfo(dir.filePath("linked/VexoLumoraExport")).isSymLink());
}

TEST(SendTo, OnlyExistingFilesAreHandedToTheEditor) {
  QTemporaryDir dir;
  Touch(dir.filePath("a_01.tif"));
  Touch(dir.filePath("a_03.tif"));
  QDir().mkdir(dir.filePath("a_04.tif"));  // a folder is no file
  const QStringList all{dir.filePath("a_01.tif"), dir.filePath("a_02.tif"), dir.filePath("a_03.tif"),
                        dir.filePath("a_04.tif")};
  EXPECT_EQ(ExistingFiles(all), (QStringList{dir.filePath("a_01.tif"), dir.filePath("a_03.tif")}));
  EXPECT_TRUE(ExistingFiles({}).isEmpty());
}

TEST(SendTo, FilterModeTargetIsABareFileNameInAnExistingFolder) {
  QTemporaryDir dir;
  const QString exchange = dir.path();
  const struct {
    QString path, image;
    bool ok;
  } cases[] = {
      {exchange, "Export.ppm", true},      {exchange + "/", "Export.tif", true},
      {exchange, "../Export.ppm", false},  {exchange, "sub/Export.ppm", false},
      {exchange, "..\\Export.ppm", false}, {exchange, "/etc/passwd.ppm", false},
      {exchange, "C:Export.ppm", false},   {exchange, "..", false},
      {exchange, "Export", false},         {exchange, "", false},
      {"", "Export.ppm", false},           {exchange + "/missing", "Export.ppm", false},
  };
  for (const auto& c : cases) {
    QString folder, name, extension;
    EXPECT_EQ(HandOverExportTarget(c.path, c.image, &folder, &name, &extension), c.ok)
        << c.path.toStdString() << " | " << c.image.toStdString();
    if (c.ok) {
      EXPECT_EQ(folder, exchange + "/");
      EXPECT_EQ(name + extension, c.image);
    }
  }
  QString folder, name, extension;
  ASSERT_TRUE(HandOverExportTarget(exchange, "Img.1.ppm", &folder, &name, &extension));
  EXPECT_EQ(name, QStringLiteral("Img.1"));
  EXPECT_EQ(extension, QStringLiteral(".ppm"));
}

}  // namespace
