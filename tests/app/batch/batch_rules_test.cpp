// Batch rules: extension groups and text filter; listing recurses only when asked and sorts
// descending ignoring case; size filter codes; result names never replace a file of this run;
// completion line and remaining time; name mask fields and subfolders; format index per mode with
// defaults.
#include "batch/batch_rules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(BatchRules, ExtensionGroupsAndTextFilter) {
  struct SCase {
    const char* path;
    int groups;
    const char* filter;
    bool passes;
  } cases[] = {
      {"/a/IMG_0001.JPG", kBatchGroupJpeg, "", true},
      {"/a/photo.jpeg.txt", kBatchGroupAll, "", false},
      {"/a/noextension", kBatchGroupAll, "", false},
      {"/a/shot.CR2", kBatchGroupRaw, "", true},
      {"/a/shot.CR2", kBatchGroupJpeg | kBatchGroupPng, "", false},
      {"/a/x.tif32", kBatchGroupTif, "", true},
      {"/a/x.bmp", kBatchGroupOther, "", true},
      {"/a/x.bmp", kBatchGroupAll & ~kBatchGroupOther, "", false},
      {"/a/Holiday_IMG_1.jpg", kBatchGroupAll, "img", true},
      {"/a/Holiday_IMG_1.jpg", kBatchGroupAll, "/img", false},
      {"/a/IMG_1.jpg", kBatchGroupAll, "/img", true},
      // The folder part is not searched.
      {"/img/other.jpg", kBatchGroupAll, "/img", false},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(BatchFilePasses(QString::fromUtf8(c.path), c.groups, QString::fromUtf8(c.filter)), c.passes)
        << c.path;
}

TEST(BatchRules, ListingRecursesOnlyWhenAskedAndSortsDescendingIgnoringCase) {
  QTemporaryDir dir;
  const QString root = dir.path();
  // 250 files in nested folders, plus the odd names.
  for (int i = 0; i < 240; ++i)
    Touch(root + QStringLiteral("/sub%1/deep/f%2.jpg").arg(i % 4).arg(i, 3, 10, QLatin1Char('0')));
  for (const char* name :
       {"a.jpg", "B.jpg", "c.jpg", "noextension", "photo.jpeg.txt", "x.PNG", "y.tif", "z.hdr", "w.nef", "v.bmp"})
    Touch(root + QLatin1Char('/') + QLatin1String(name));
  const QStringList flat = BatchListFolder(root, false);
  EXPECT_EQ(flat.size(), 9);  // the file without a dot is not listed
  EXPECT_FALSE(flat.contains(root + QStringLiteral("/noextension")));
  const int c = int(flat.indexOf(root + QStringLiteral("/c.jpg"))),
            b = int(flat.indexOf(root + QStringLiteral("/B.jpg"))),
            a = int(flat.indexOf(root + QStringLiteral("/a.jpg")));
  EXPECT_TRUE(c >= 0 && c < b && b < a);
  const QStringList deep = BatchListFolder(root, true);
  EXPECT_EQ(deep.size(), 250);
  EXPECT_TRUE(deep.contains(root + QStringLiteral("/noextension")));
  int images = 0;
  for (const QString& f : deep) images += BatchFilePasses(f, kBatchGroupAll, QString()) ? 1 : 0;
  EXPECT_EQ(images, 240 + 8);
  for (int i = 1; i < deep.size(); ++i) EXPECT_FALSE(deep[i - 1].toLower() < deep[i].toLower());
  EXPECT_TRUE(BatchListFolder(QString(), true).isEmpty());
}

TEST(BatchRules, SizeFilterCodes) {
  struct SCase {
    int code, w, h;
    bool passes;
  } cases[] = {
      {1, 1, 1, true},         {34, 1000, 2000, true}, {34, 1000, 1999, false},  {41, 600, 400, true},
      {41, 600, 591, false},   {41, 600, 1200, false}, {51, 600, 591, true},     {11, 999, 1000, true},
      {11, 1000, 1000, false}, {21, 1000, 1000, true}, {31, 3, 2, true},         {31, 2, 2, false},
      {32, 4, 2, true},        {33, 2, 3, true},       {59, 11812, 11812, true}, {2, 100, 100, false},
      {60, 100, 100, false},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(BatchSizePasses(c.code, c.w, c.h), c.passes) << c.code << " " << c.w << "x" << c.h;
}

TEST(BatchRules, ResultNamesNeverReplaceAFileOfThisRun) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".jpg"), {}, false),
            QStringLiteral("IMG_1.jpg"));
  Touch(folder + QStringLiteral("IMG_1.jpg"));
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".jpg"), {}, false),
            QStringLiteral("IMG_1_0.jpg"));
  Touch(folder + QStringLiteral("IMG_1_0.jpg"));
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".jpg"), {}, false),
            QStringLiteral("IMG_1_1.jpg"));
  // Fusion-only replaces an older file, but not one written in this run.
  Touch(folder + QStringLiteral("IMG_1.hdr"));
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".hdr"), {}, true),
            QStringLiteral("IMG_1.hdr"));
  const QSet<QString> written = {folder + QStringLiteral("IMG_1.hdr")};
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".hdr"), written, true),
            QStringLiteral("IMG_1_0.hdr"));
}

// A name is tested as the file the writer makes of it, and a source of the
// run is never taken, not even by a fusion-only run that replaces old files.
TEST(BatchRules, ResultNamesNeverLandOnASourceOfTheRun) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  Touch(folder + QStringLiteral("IMG_1.tif"));
  Touch(folder + QStringLiteral("IMG_2.hdr"));
  const QSet<QString> sources = {BatchSourceKey(folder + QStringLiteral("IMG_1.tif")),
                                 BatchSourceKey(folder + QStringLiteral("IMG_2.hdr"))};
  struct SCase {
    const char* title;
    const char* extension;
    bool overwrite;
    const char* name;
    bool kept;
  };
  const SCase cases[] = {
      {"IMG_1", ".tif32", false, "IMG_1_0.tif32", true},  // written as IMG_1.tif
      {"IMG_1", ".tif32", true, "IMG_1_0.tif32", true},  {"IMG_1", ".tif", false, "IMG_1_0.tif", true},
      {"IMG_2", ".hdr", true, "IMG_2_0.hdr", true},      {"IMG_2", ".exr", true, "IMG_2.exr", false},
  };
  for (const SCase& c : cases) {
    bool kept = !c.kept;
    EXPECT_EQ(BatchResultName(folder, QLatin1String(c.title), QLatin1String(c.extension), {}, c.overwrite, sources,
                              &kept),
              QLatin1String(c.name))
        << c.title << c.extension;
    EXPECT_EQ(kept, c.kept) << c.title << c.extension;
  }
  // Without the sources an existing ".tif" still blocks its ".tif32" name.
  EXPECT_EQ(BatchResultName(folder, QStringLiteral("IMG_1"), QStringLiteral(".tif32"), {}, false),
            QStringLiteral("IMG_1_0.tif32"));
}

TEST(BatchRules, CompletionLineAndRemainingTime) {
  struct SCase {
    int processed, total;
    qint64 elapsed;
    const char* text;
  } cases[] = {
      {5, 5, 100000, "5/5 abgeschlossen"},
      {2, 5, 133334, "2/5 abgeschlossen - geschätze Restzeit: 3 Minuten 20 Sekunden"},
      {1, 2, 60000, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute "},
      {1, 2, 1000, "1/2 abgeschlossen - geschätze Restzeit: 1 Sekunde"},
      {1, 2, 500, "1/2 abgeschlossen"},
      {1, 3, 61000, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten 2 Sekunden"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(BatchCompletionLine(c.processed, c.total, c.elapsed), QString::fromUtf8(c.text)) << c.text;
}

TEST(BatchRules, NameMaskFieldsAndSubfolders) {
  struct SCase {
    const char* mask;
    int series, image;
    const char* name;
  } cases[] = {
      {"Name_###_##", 1, 1, "Name_001_01"}, {"Name_###_##", 3, 2, "Name_003_02"}, {"Trip", 1, 1, "Trip_001_01"},
      {"Trip_#", 1, 1, "Trip_1_01"},        {"X##Y##Z##", 1, 1, "X01Y01Z00"},     {"S_#", 1000, 1, "S_1000_01"},
      {"100%_#_#", 2, 3, "100%_2_3"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(BatchMaskName(QString::fromUtf8(c.mask), c.series, c.image), QString::fromUtf8(c.name)) << c.mask;
  EXPECT_EQ(BatchSanitizeMask(QStringLiteral("Jahr/Monat:#")), QStringLiteral("Jahr_Monat_#"));
  EXPECT_EQ(BatchSanitizeMask(QStringLiteral("Größe")), QStringLiteral("Gr__e"));
  EXPECT_EQ(BatchSanitizeMask(QStringLiteral("Name_###_##")), QStringLiteral("Name_###_##"));
  const std::pair<const char*, const char*> folders[] = {
      {".", "_"}, {"..", "_"}, {"", "_"}, {"IMG_1", "IMG_1"}, {"a\\..\\..\\b", "a_.._.._b"}, {"...", "..."}};
  for (const auto& [title, name] : folders)
    EXPECT_EQ(BatchSubfolderName(QString::fromUtf8(title)), QString::fromUtf8(name)) << title;
}

TEST(BatchRules, FormatIndexPerModeWithDefaults) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/Vexo/");
  EXPECT_EQ(BatchLoadFormatIndex(folder, false), 1);
  EXPECT_EQ(BatchLoadFormatIndex(folder, true), 0);
  BatchSaveFormatIndex(folder, true, 3);
  EXPECT_EQ(BatchLoadFormatIndex(folder, true), 3);
  EXPECT_EQ(BatchLoadFormatIndex(folder, false), 1);
  BatchSaveFormatIndex(folder, false, 4);
  QSettings file(folder + QStringLiteral("batchsaveformat.ini"), QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("saveformat_pp")).toInt(), 4);
  EXPECT_EQ(file.value(QStringLiteral("saveformat_fusion")).toInt(), 3);
  EXPECT_STREQ(BatchFormats(false)[1].extension, ".jpg");
  EXPECT_STREQ(BatchFormats(true)[0].extension, ".hdr");
}

// A stored index the format list does not have (a hand-edited or foreign
// file) selects the list's first entry instead of none.
TEST(BatchRules, FormatIndexOutsideTheListSelectsItsFirstEntry) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/Vexo/");
  const int entries = 5;
  for (const int stored : {99, -3, 5, entries - 1, 0}) {
    BatchSaveFormatIndex(folder, false, stored);
    const int expected = stored >= 0 && stored < entries ? stored : 0;
    EXPECT_EQ(BatchLoadFormatIndex(folder, false, entries), expected) << stored;
  }
}

// The run's summary: its counts, then the first failures, the reasons files
// were left out and the file notes, each in the order the run met them, and
// how many more the log holds. The failures lead: the files left out were
// shown before Start, a failed write only now.
TEST(BatchRules, TheRunsSummaryCountsAndNamesItsFirstReasons) {
  SBatchRunSummary run;
  run.written = 2;
  run.failed = 2;
  run.leftOut = 1;
  run.reasons = {QStringLiteral("u.jpg: unreadable")};
  run.failures = {QStringLiteral("a: no memory"), QStringLiteral("b: not written")};
  run.fileNotes = {QStringLiteral("c.jpg: note")};
  struct SCase {
    int shown;
    QStringList lines;
  };
  const QString head = QStringLiteral("Letzter Lauf: 2 geschrieben, 2 fehlgeschlagen, 1 ausgelassen");
  const SCase cases[] = {
      {4,
       {head, QStringLiteral("a: no memory"), QStringLiteral("b: not written"),
        QStringLiteral("u.jpg: unreadable"), QStringLiteral("c.jpg: note")}},
      {3,
       {head, QStringLiteral("a: no memory"), QStringLiteral("b: not written"),
        QStringLiteral("u.jpg: unreadable"), QStringLiteral("... und 1 weitere (im Protokoll des Laufs)")}},
      {1, {head, QStringLiteral("a: no memory"), QStringLiteral("... und 3 weitere (im Protokoll des Laufs)")}},
      {0, {head, QStringLiteral("... und 4 weitere (im Protokoll des Laufs)")}},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(BatchSummaryText(run, c.shown).split(QLatin1Char('\n')), c.lines) << c.shown;
  EXPECT_EQ(BatchSummaryText(SBatchRunSummary()),
            QStringLiteral("Letzter Lauf: 0 geschrieben, 0 fehlgeschlagen, 0 ausgelassen"));
}

}  // namespace
