// History store: numbering, duplicates, validity, the age limits, the lists
// and the preview size.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "project/history_store.h"

namespace {

class HistoryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_folder = m_dir.path() + QStringLiteral("/History/");
    m_image1 = Touch(QStringLiteral("a.jpg"));
    m_image2 = Touch(QStringLiteral("b.jpg"));
    m_project = Touch(QStringLiteral("p.vexoProject"));
  }
  QString Touch(const QString& name) {
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path;
  }
  SHistoryEntryData Images(QStringList images) const {
    SHistoryEntryData d;
    d.bHasSeries = true;
    d.images = std::move(images);
    d.bHasMaster = true;
    d.strCamera = QStringLiteral("Cam");
    d.uWidth = 6000;
    d.uHeight = 4000;
    return d;
  }
  SHistoryEntryData Project(const QString& path) const {
    SHistoryEntryData d = Images({m_image1});
    d.bIsProject = true;
    d.strProjectPath = path;
    return d;
  }
  // Writes the entry and runs the maintenance that follows every write.
  int Add(const CHistoryStore& store, const SHistoryEntryData& d) {
    const int n = store.writeEntry(d, QDateTime(QDate(2026, 12, 15), QTime(10, 30)));
    store.removeDuplicates(store.readIndex());
    store.cleanup(nullptr);
    return n;
  }
  int ValidCount(const CHistoryStore& store) {
    QStringList p, i;
    store.createLists(&p, &i, true, true, nullptr, nullptr);
    return int(p.size() + i.size());
  }

  QTemporaryDir m_dir;
  QString m_folder, m_image1, m_image2, m_project;
};

// The paths keep their counted positions; a missing key reads empty, keys
// beyond the count or of another spelling are ignored, and a damaged count
// is held to the bound.
TEST_F(HistoryStore, ImagePathsKeepPositionsAndIgnoreStrayKeys) {
  const QString entry = m_dir.path() + QStringLiteral("/entry.ini");
  {
    QSettings s(entry, QSettings::IniFormat);
    s.setValue(QStringLiteral("Images"), 3);
    s.setValue(QStringLiteral("ImagePath_00000"), m_image1);
    s.setValue(QStringLiteral("ImagePath_00002"), m_image2);
    s.setValue(QStringLiteral("ImagePath_00003"), m_project);
    s.setValue(QStringLiteral("ImagePath_1"), m_project);
  }
  EXPECT_EQ(CHistoryStore::imagePaths(entry), (QStringList{m_image1, QString(), m_image2}));
  EXPECT_FALSE(CHistoryStore::isValid(entry));
  {
    QSettings s(entry, QSettings::IniFormat);
    s.setValue(QStringLiteral("Images"), 2147483647);
  }
  const QStringList paths = CHistoryStore::imagePaths(entry);
  EXPECT_EQ(paths.size(), 100000);
  EXPECT_EQ(paths[3], m_project);
}

TEST_F(HistoryStore, FirstEntryIsNumberOneAndRecordsTheSeries) {
  const CHistoryStore store(m_folder);
  EXPECT_EQ(store.readIndex(), 0);
  ASSERT_EQ(Add(store, Images({m_image1, m_image2})), 1);
  EXPECT_EQ(store.readIndex(), 1);
  const QString entry = store.entryFile(1);
  EXPECT_TRUE(entry.endsWith(QStringLiteral("hist_000000001.ini")));
  EXPECT_TRUE(store.isValid(entry));
  EXPECT_FALSE(store.isProject(1));
  EXPECT_EQ(CHistoryStore::imageCount(entry), 2);
  EXPECT_EQ(CHistoryStore::imagePaths(entry), (QStringList{m_image1, m_image2}));
  EXPECT_EQ(CHistoryStore::cameraData(entry), QStringLiteral("Cam"));
  EXPECT_EQ(CHistoryStore::width(entry), 6000u);
  EXPECT_EQ(CHistoryStore::height(entry), 4000u);
  EXPECT_EQ(CHistoryStore::dayNumber(entry), int(QDate(2026, 12, 15).toJulianDay()));
  EXPECT_TRUE(CHistoryStore::dateTime(entry).contains(QStringLiteral(", ")));
  EXPECT_TRUE(store.previewWriteName(1).endsWith(QStringLiteral("image_000000001.pn8")));
  EXPECT_TRUE(CHistoryStore::previewOfEntry(entry).endsWith(QStringLiteral("image_000000001.png")));
  // Without a series only the common keys are written.
  ASSERT_EQ(store.writeEntry(SHistoryEntryData{}, QDateTime::currentDateTime()), 2);
  const QSettings bare(store.entryFile(2), QSettings::IniFormat);
  EXPECT_FALSE(bare.contains(QStringLiteral("Images")));
  EXPECT_FALSE(bare.contains(QStringLiteral("Width")));
  EXPECT_EQ(bare.value(QStringLiteral("ProductFamily")).toInt(), 13);
}

TEST_F(HistoryStore, DuplicatesLeaveOneEntryAndKeepThePreview) {
  const CHistoryStore store(m_folder);
  Add(store, Images({m_image1, m_image2}));
  Touch(QStringLiteral("History/image_000000001.png"));
  Add(store, Images({m_image1, m_image2}));
  EXPECT_FALSE(QFileInfo::exists(store.entryFile(1)));
  EXPECT_TRUE(QFileInfo::exists(store.entryFile(2)));
  EXPECT_TRUE(QFileInfo::exists(m_folder + QStringLiteral("image_000000001.png")));
  // Other images or another order are not duplicates.
  Add(store, Images({m_image2, m_image1}));
  Add(store, Images({m_image1}));
  EXPECT_EQ(ValidCount(store), 3);
  // A project saved twice under one path leaves one project entry.
  Add(store, Project(m_project));
  Add(store, Project(m_project));
  QStringList projects;
  store.createLists(&projects, nullptr, true, true, nullptr, nullptr);
  EXPECT_EQ(projects, QStringList{store.entryFile(6)});
}

TEST_F(HistoryStore, ValidityFollowsTheFilesOnDisk) {
  const CHistoryStore store(m_folder);
  const int images = store.writeEntry(Images({m_image1}), QDateTime::currentDateTime());
  const int project = store.writeEntry(Project(m_project), QDateTime::currentDateTime());
  SHistoryEntryData none = Images({});
  const int empty = store.writeEntry(none, QDateTime::currentDateTime());
  EXPECT_TRUE(store.isValidAt(images));
  EXPECT_TRUE(store.isValidAt(project));
  EXPECT_TRUE(store.isValidAt(empty));  // "Images" = 0 is valid
  EXPECT_FALSE(store.isValidAt(99));    // a missing file

  QFile::remove(m_image1);
  QFile::remove(m_project);
  EXPECT_FALSE(store.isValidAt(images));
  EXPECT_FALSE(store.isValidAt(project));
  EXPECT_TRUE(QFileInfo::exists(store.entryFile(images)));  // stays on disk

  {
    QSettings s(store.entryFile(empty), QSettings::IniFormat);
    s.setValue(QStringLiteral("ProductFamily"), 12);
  }
  EXPECT_FALSE(store.isValidAt(empty));
  {
    QSettings s(store.entryFile(empty), QSettings::IniFormat);
    s.setValue(QStringLiteral("ProductFamily"), 13);
    s.remove(QStringLiteral("IsProject"));
  }
  EXPECT_FALSE(store.isValidAt(empty));
  // An image entry without "Images" is not valid.
  SHistoryEntryData noSeries;
  EXPECT_FALSE(store.isValidAt(store.writeEntry(noSeries, QDateTime::currentDateTime())));
}

TEST_F(HistoryStore, AgeLimitRemovesTheOldestValidEntriesOnly) {
  const CHistoryStore store(m_folder);
  // Entry 1 is invalid (its project is gone) and must not count.
  store.writeEntry(Project(m_dir.path() + QStringLiteral("/gone.vexoProject")), QDateTime::currentDateTime());
  for (int i = 0; i < 101; ++i) {
    const int n =
        store.writeEntry(Project(Touch(QStringLiteral("p%1.vexoProject").arg(i))), QDateTime::currentDateTime());
    Touch(QStringLiteral("History/image_%1.png").arg(n, 9, 10, QLatin1Char('0')));
  }
  QStringList lines;
  store.cleanup([&](const QString& l) { lines << l; });
  EXPECT_TRUE(QFileInfo::exists(store.entryFile(1)));
  EXPECT_FALSE(QFileInfo::exists(store.entryFile(2)));
  EXPECT_FALSE(QFileInfo::exists(m_folder + QStringLiteral("image_000000002.png")));
  EXPECT_TRUE(QFileInfo::exists(store.entryFile(3)));
  EXPECT_TRUE(lines.contains(QStringLiteral("Project entries found: 101 - 100 allowed")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Remove: ") + store.entryFile(2)));
  EXPECT_EQ(lines.first(), lines.last());
  QStringList projects, images;
  store.createLists(&projects, &images, true, true, nullptr, nullptr);
  EXPECT_EQ(projects.size(), 100);
  EXPECT_TRUE(images.isEmpty());
  EXPECT_EQ(projects.first(), store.entryFile(3));  // oldest first
}

TEST_F(HistoryStore, ListsHonourTheWishesAndReportProgress) {
  const CHistoryStore store(m_folder);
  for (int i = 0; i < 70; ++i)
    store.writeEntry(i % 2 ? Project(m_project) : Images({m_image1}), QDateTime::currentDateTime());
  QStringList projects, images;
  std::vector<float> values;
  store.createLists(
      &projects, &images, false, true, [&](float v) { values.push_back(v); }, nullptr);
  EXPECT_TRUE(projects.isEmpty());
  EXPECT_EQ(images.size(), 35);
  ASSERT_EQ(values.size(), 3u);  // at 64, at the last entry, and 1.0 at the end
  EXPECT_FLOAT_EQ(values[0], 64.0f / 70.0f);
  EXPECT_FLOAT_EQ(values[2], 1.0f);
  store.createLists(nullptr, &images, true, true, nullptr, nullptr);  // a null list is skipped
  EXPECT_EQ(images.size(), 70);
}

TEST_F(HistoryStore, ClearRestartsTheNumbering) {
  const CHistoryStore store(m_folder);
  Add(store, Images({m_image1}));
  Add(store, Images({m_image2}));
  Touch(QStringLiteral("History/image_000000002.png"));
  QDir().mkpath(m_folder + QStringLiteral("keep"));
  store.clear();
  EXPECT_EQ(QDir(m_folder).entryList(QDir::Files).size(), 0);
  EXPECT_TRUE(QFileInfo(m_folder + QStringLiteral("keep")).isDir());
  EXPECT_EQ(Add(store, Images({m_image1})), 1);
}

TEST(HistoryPreview, HasAboutFiftyThousandPixels) {
  struct Case {
    int w, h, pw, ph;
  };
  for (const Case c : {Case{6000, 4000, 273, 182}, Case{100, 100, 223, 223}, Case{1, 1, 223, 223}}) {
    int pw = 0, ph = 0;
    CHistoryStore::previewSize(c.w, c.h, &pw, &ph);
    EXPECT_EQ(pw, c.pw) << c.w << "x" << c.h;
    EXPECT_EQ(ph, c.ph) << c.w << "x" << c.h;
  }
  int pw = -1, ph = -1;
  CHistoryStore::previewSize(0, 0, &pw, &ph);
  EXPECT_EQ(pw, 0);
  EXPECT_EQ(ph, 0);
}

}  // namespace
