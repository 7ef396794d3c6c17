// Usage counters: the file with header and every key, sum and maximum
// counters, unknown keys, values read back and the statistic page.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

#include "statistics/statistic.h"

namespace {

class Statistic : public ::testing::Test {
 protected:
  QString folder() const { return dir.path() + QStringLiteral("/"); }
  QString file() const { return folder() + QStringLiteral("statistic.ini"); }
  QDateTime modified() const { return QFileInfo(file()).lastModified(); }
  void writeFile(const QByteArray& bytes) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(Statistic, FirstStartWritesHeaderAndEveryCounter) {
  HDRStatistic statistic(folder());
  statistic.AddToCounter(QStringLiteral("m_iProgramStarted"), 1);
  statistic.AddToCounter(QStringLiteral("m_iWindowsResetted"), 1);
  statistic.AddToCounter(QStringLiteral("m_iWindowsResetted"), -1);
  QSettings s(file(), QSettings::IniFormat);
  EXPECT_EQ(s.value("Title").toString(),
            QStringLiteral("This values are generated for support and debug purposes."));
  EXPECT_EQ(s.value("VERSION_FAMILY").toString(), QStringLiteral("Vexo Lumora"));
  EXPECT_EQ(s.value("VERSION").toInt(), 300);
  EXPECT_EQ(s.value("VERSION_MAJOR").toInt(), 3);
  EXPECT_EQ(s.value("VERSION_MINOR").toInt(), 31);
  EXPECT_EQ(s.value("VERSION_BUILD").toInt(), 4132);
  ASSERT_EQ(HDRStatistic::Keys().size(), 104u);
  for (const char* key : HDRStatistic::Keys()) {
    ASSERT_TRUE(s.contains(QLatin1String(key))) << key;
    EXPECT_EQ(s.value(QLatin1String(key)).toInt(),
              QLatin1String(key) == QLatin1String("m_iProgramStarted") ? 1 : 0)
        << key;
  }
}

TEST_F(Statistic, MaximumCountersNeverDropAndEqualReportsDoNotWrite) {
  HDRStatistic statistic(folder());
  for (const char* key : {"m_iLargestImageLoaded", "m_iSeriesHighestImageAmount", "m_iHighestPPCalcTime"}) {
    const QString k = QLatin1String(key);
    EXPECT_TRUE(HDRStatistic::IsMaximumKey(k));
    statistic.AddToCounter(k, 5);
    QFile::remove(file());
    statistic.AddToCounter(k, 3);
    statistic.AddToCounter(k, 5);
    EXPECT_FALSE(QFileInfo::exists(file())) << key << ": a report not above the maximum rewrote the file";
    EXPECT_EQ(statistic.counter(k), 5) << key;
    statistic.AddToCounter(k, 7);
    EXPECT_EQ(statistic.counter(k), 7) << key;
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value(k).toInt(), 7) << key;
  }
}

TEST_F(Statistic, UnknownKeyChangesNothingButRewritesTheFile) {
  HDRStatistic statistic(folder());
  QFile::remove(file());
  statistic.AddToCounter(QStringLiteral("m_iprogramstarted"), 1);
  ASSERT_TRUE(QFileInfo::exists(file()));
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iProgramStarted")), 0);
  EXPECT_EQ(QSettings(file(), QSettings::IniFormat).value("m_iProgramStarted").toInt(), 0);
}

TEST_F(Statistic, SumCountersSaturateInsteadOfWrapping) {
  writeFile("[General]\nm_iImagesSaved=2147483646\nm_iWindowsResetted=-2147483647\n");
  HDRStatistic statistic(folder());
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), 1);
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), 1);
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), INT_MAX);
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iImagesSaved")), INT_MAX);
  statistic.AddToCounter(QStringLiteral("m_iWindowsResetted"), -1);
  statistic.AddToCounter(QStringLiteral("m_iWindowsResetted"), INT_MIN);
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iWindowsResetted")), INT_MIN);
  // A negative report still lowers a saturated counter.
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), -7);
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iImagesSaved")), INT_MAX - 7);
}

TEST_F(Statistic, ReadsStoredValuesBadNumbersAsZeroAndKeepsForeignKeys) {
  writeFile("[General]\nm_iSCPZoom300=42\nm_iImagesSaved=abc\nm_iOptionsOpened=9\nForeign=kept\n");
  HDRStatistic statistic(folder());
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iSCPZoom300")), 42);
  EXPECT_EQ(statistic.counter(QStringLiteral("m_iImagesSaved")), 0);
  statistic.AddToCounter(QStringLiteral("m_iOptionsOpened"), 1);
  QSettings s(file(), QSettings::IniFormat);
  EXPECT_EQ(s.value("m_iSCPZoom300").toInt(), 42);
  EXPECT_EQ(s.value("m_iImagesSaved").toString(), QStringLiteral("0"));
  EXPECT_EQ(s.value("m_iOptionsOpened").toInt(), 10);
  EXPECT_EQ(s.value("Foreign").toString(), QStringLiteral("kept"));
}

TEST_F(Statistic, PageShowsCountersAndFormatsSizeAndTime) {
  HDRStatistic statistic(folder());
  statistic.AddToCounter(QStringLiteral("m_iProgramStarted"), 1);
  const QString fresh = statistic.createPage();
  EXPECT_TRUE(fresh.startsWith(QStringLiteral("<center><font size=\"5\">")));
  EXPECT_TRUE(fresh.endsWith(QStringLiteral("</font></center>")));
  EXPECT_TRUE(fresh.contains(QStringLiteral("Programmstarts: 1<br/>")));
  EXPECT_TRUE(fresh.contains(QStringLiteral("(in Megapixel):   0.00<br/>")));
  EXPECT_TRUE(fresh.contains(QStringLiteral("(in Sekunden): 0.00<br/>")));
  EXPECT_TRUE(fresh.contains(QStringLiteral("<b>Modulnutzung</b><br/>")));
  EXPECT_EQ(statistic.createPage(), fresh);

  statistic.AddToCounter(QStringLiteral("m_iLargestImageLoaded"), 4000 * 3000);
  statistic.AddToCounter(QStringLiteral("m_iHighestPPCalcTime"), 1234);
  statistic.AddToCounter(QStringLiteral("m_iImagesSaved"), 1);
  const QString& page = statistic.createPage();
  EXPECT_TRUE(page.contains(QStringLiteral("(in Megapixel):  12.00<br/>")));
  EXPECT_TRUE(page.contains(QStringLiteral("(in Sekunden): 1.23<br/>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Ergebnisbilder gespeichert: 1<br/>")));
  EXPECT_EQ(page.count(QStringLiteral("<b>")), 4);
}

}  // namespace
