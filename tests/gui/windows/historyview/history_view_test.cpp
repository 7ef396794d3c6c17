// The history viewer over a folder of entry files: age and search filters,
// the start at the newest entry, navigation and the position bar, hovering
// and choosing, clearing, and the preview cache.
#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/combobox.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/gui_services.h"
#include "windows/historyview/history_view.h"
#include "support/fresh_tool_hosts.h"

namespace {

struct SEntrySpec {
  int dayOffset;  // days before today; < -1000 leaves NumberOfDay out
  int images;     // -1 leaves Images out
  QStringList paths;
};

class HistoryViewTest : public ::testing::Test {
 protected:
  QString writeEntry(int n, const SEntrySpec& spec, bool withPreview = true) {
    const QString file = dir.path() + QString::asprintf("/hist_%09d.ini", n);
    QSettings s(file, QSettings::IniFormat);
    if (spec.dayOffset > -1000)
      s.setValue(QStringLiteral("NumberOfDay"), int(QDate::currentDate().toJulianDay()) - spec.dayOffset);
    if (spec.images >= 0) s.setValue(QStringLiteral("Images"), spec.images);
    for (int k = 0; k < spec.paths.size(); ++k) s.setValue(QString::asprintf("ImagePath_%05d", k), spec.paths[k]);
    s.setValue(QStringLiteral("Width"), 4000);
    s.setValue(QStringLiteral("Height"), 3000);
    s.setValue(QStringLiteral("CameraData"), QStringLiteral("Model X"));
    s.setValue(QStringLiteral("Date"), QStringLiteral("01.02.2026"));
    s.setValue(QStringLiteral("Time"), QStringLiteral("10:11"));
    s.sync();
    if (withPreview) {
      QImage preview(200, 150, QImage::Format_RGB32);
      preview.fill(Qt::red);
      preview.save(dir.path() + QString::asprintf("/image_%09d.png", n));
    }
    return file;
  }

  // The main window as the dialog sees it: the fixture's entry lists and
  // a count of the clearings.
  class FakeHost : public testsupport::CFreshHistoryViewHost {
   public:
    explicit FakeHost(HistoryViewTest& test, bool ask = false) : t(test), bAsk(ask) {}
    void createLists(QStringList* projects, QStringList* images) override {
      *projects = t.projectEntries;
      *images = t.imageEntries;
    }
    void clearHistory() override { ++t.clears; }
    bool askBeforeClearing() const override { return bAsk; }
    HistoryViewTest& t;
    bool bAsk;
  };
  std::unique_ptr<IHistoryViewHost> host(bool ask = false) { return std::make_unique<FakeHost>(*this, ask); }

  QTemporaryDir dir;
  QStringList imageEntries, projectEntries;
  int clears = 0;
};

TEST_F(HistoryViewTest, FiltersByAgeAndSearchText) {
  const QString today = writeEntry(1, {0, 1, {QStringLiteral("/photos/a.jpg")}});
  const QString old = writeEntry(2, {10, 1, {QStringLiteral("/photos/b.tif")}});
  const QString undated = writeEntry(3, {-2000, -1, {QStringLiteral("/photos/c.JPG")}});
  const QString empty = writeEntry(4, {0, 0, {}});
  const QString future = writeEntry(5, {-3, 2, {QStringLiteral("/x/d.png"), QStringLiteral("/x/e.jpg")}});
  imageEntries = {today, old, undated, empty, future};
  HDRHistoryView view(nullptr, host());
  view.reloadEntryLists();

  struct SCase {
    int dayIndex;
    const char* search;
    QStringList expected;
  };
  const SCase cases[] = {
      {5, "", {today, old, undated, future}},  // "alle"; no image path never passes
      {0, "", {today, undated, future}},       // "heute": today, the future and undated entries
      {1, "", {today, undated, future}},       // one week
      {2, "", {today, old, undated, future}},  // one month
      {5, "JPG", {today, undated, future}},    // any letter case, any of the paths
      {5, "tif", {old}},
      {5, "nothing", {}},
  };
  for (const SCase& c : cases) {
    view.m_pDaysBackComboBox->setCurrentIndex(c.dayIndex);
    view.m_pSearchLineEdit->setText(QLatin1String(c.search));
    view.filterEntryLists();
    EXPECT_EQ(view.filtered(HDRHistoryView::eIMAGES), c.expected) << c.dayIndex << " '" << c.search << "'";
    EXPECT_EQ(view.maxPosition(HDRHistoryView::eIMAGES), float(c.expected.size()) - 1.0f);
  }
  EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (0)"));
  EXPECT_FALSE(view.m_pImageButton->isVisibleTo(&view));
  EXPECT_EQ(HDRHistoryView::MaxAgeOfDayIndex(9), 134217727);
}

TEST_F(HistoryViewTest, StartsAtTheNewestEntryAndNavigatesByWholeEntries) {
  for (int n = 1; n <= 10; ++n) imageEntries << writeEntry(n, {0, 1, {QStringLiteral("/p/%1.jpg").arg(n)}}, false);
  HDRHistoryView view(nullptr, host());
  view.reloadEntryLists();
  const int p = HDRHistoryView::eIMAGES;
  EXPECT_FLOAT_EQ(view.shownPosition(p), 8.75f);
  EXPECT_FLOAT_EQ(view.targetPosition(p), 9.0f);

  struct SStep {
    float from;
    void (HDRHistoryView::*slot)();
    float to;
  };
  const SStep steps[] = {
      {2.0f, &HDRHistoryView::previousPage, 0.0f}, {5.0f, &HDRHistoryView::previousPage, 2.0f},
      {8.4f, &HDRHistoryView::nextPage, 9.0f},     {3.0f, &HDRHistoryView::nextPage, 6.0f},
      {3.0f, &HDRHistoryView::toPrev, 2.0f},       {3.4f, &HDRHistoryView::toNext, 4.0f},
      {0.0f, &HDRHistoryView::toPrev, 0.0f},       {6.0f, &HDRHistoryView::toStart, 0.0f},
      {2.0f, &HDRHistoryView::toEnd, 9.0f},
  };
  for (const SStep& s : steps) {
    view.setTargetPosition(p, s.from);
    (view.*s.slot)();
    EXPECT_FLOAT_EQ(view.targetPosition(p), s.to) << s.from;
  }
  view.setTargetPosition(p, 5.0f);
  view.cursorDrag(350, 0);
  EXPECT_FLOAT_EQ(view.targetPosition(p), 6.25f);

  // The bar answers only after a frame placed it; it scrubs over all entries.
  view.mousePressed(view.viewWidth(), view.viewHeight());
  EXPECT_FLOAT_EQ(view.targetPosition(p), 6.25f);
  view.calcView();
  view.mousePressed(view.viewWidth(), view.viewHeight());
  EXPECT_FLOAT_EQ(view.targetPosition(p), 9.0f);
  view.mousePressed(view.viewWidth() / 2, view.viewHeight());
  EXPECT_FLOAT_EQ(view.targetPosition(p), 4.5f);
  view.mousePressed(view.viewWidth() / 2, view.viewHeight() / 2);  // above the bar
  EXPECT_FLOAT_EQ(view.targetPosition(p), 4.5f);
}

TEST_F(HistoryViewTest, HoveringShowsTheCaptionAndADoubleClickChooses) {
  const QString entry = writeEntry(7, {0, 2, {QStringLiteral("/p/one.jpg"), QStringLiteral("/p/two.jpg")}});
  imageEntries = {entry};
  HDRHistoryView view(nullptr, host());
  view.reloadEntryLists();
  EXPECT_FLOAT_EQ(view.shownPosition(HDRHistoryView::eIMAGES), 0.0f);

  // Nothing under the mouse: a double click keeps the dialog and chooses nothing.
  view.m_pScrollArea->m_current = QPoint(0, 0);
  view.show();
  view.calcView();
  EXPECT_TRUE(view.hoveredEntry().isEmpty());
  view.doubleClick();
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(view.getSelectedEntry().isEmpty());

  // The single entry stands in the middle, its bottom edge at 0.65 of the height.
  view.m_pScrollArea->m_current = QPoint(view.viewWidth() / 2, int(view.viewHeight() * 0.65f) - 5);
  view.calcView();
  EXPECT_EQ(view.hoveredEntry(), entry);
  EXPECT_EQ(view.caption(), QStringLiteral("/p/one.jpg (+1)"));
  view.mousePressed(view.viewWidth(), view.viewHeight());  // one entry: the bar gives 0
  EXPECT_FLOAT_EQ(view.targetPosition(HDRHistoryView::eIMAGES), 0.0f);
  view.doubleClick();
  EXPECT_FALSE(view.isVisible());
  EXPECT_EQ(view.getSelectedEntry(), entry);
}

TEST_F(HistoryViewTest, ClearingWithoutTheQueryDeletesAndClosesWithNothingChosen) {
  imageEntries = {writeEntry(1, {0, 1, {QStringLiteral("/p/a.jpg")}})};
  HDRHistoryView view(nullptr, host());
  view.show();
  EXPECT_TRUE(view.isVisible());
  view.m_pClearButton->click();
  EXPECT_EQ(clears, 1);
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(view.getSelectedEntry().isEmpty());
}

TEST_F(HistoryViewTest, TheClearQuestionGoesThroughThePromptAndNoKeepsTheHistory) {
  imageEntries = {writeEntry(1, {0, 1, {QStringLiteral("/p/a.jpg")}})};
  HDRHistoryView view(nullptr, host(true));
  GUI::CScopedGuiServices scoped;
  GUI::CScriptedPrompt prompt;
  scoped.services.pPrompt = &prompt;
  auto answer = [&](bool yes) {
    prompt.queueWindow([yes](QDialog& d) {
      auto& box = static_cast<HDRMessageBox&>(d);
      (yes ? box.m_pAcceptButton : box.m_pRejectButton)->click();
    });
  };
  view.show();
  answer(false);
  view.m_pClearButton->click();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eModalWindow);
  EXPECT_EQ(clears, 0);
  EXPECT_TRUE(view.isVisible());
  answer(true);
  view.m_pClearButton->click();
  EXPECT_EQ(clears, 1);
  EXPECT_FALSE(view.isVisible());
}

TEST(HistoryViewTitle, LongTitlesKeepBothEnds) {
  const QString title = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
  const QString shown = HDRHistoryView::ShortenedTitle(title, 1400);
  EXPECT_EQ(shown, QString(48, QLatin1Char('a')) + QStringLiteral(" ... ") + QString(48, QLatin1Char('b')));
  EXPECT_EQ(HDRHistoryView::ShortenedTitle(QStringLiteral("short"), 1400), QStringLiteral("short"));
  EXPECT_EQ(HDRHistoryView::ShortenedTitle(QStringLiteral("abcdefghij"), 84), QStringLiteral("abc ... hij"));
}

TEST(HistoryPreviewCache, ReusesSlotsRoundRobinAndKeepsFailedLoads) {
  QTemporaryDir dir;
  CHistoryPreviewCache cache;
  const QString late = dir.path() + QStringLiteral("/late.png");
  EXPECT_TRUE(cache.cachedPreview(late).isNull());
  QImage(4, 4, QImage::Format_RGB32).save(late);
  EXPECT_TRUE(cache.cachedPreview(late).isNull());  // not retried
  for (int i = 1; i < CHistoryPreviewCache::kSlots; ++i)
    cache.cachedPreview(QStringLiteral("/none/%1.png").arg(i));
  EXPECT_EQ(cache.findCachedPreview(late), 0);
  cache.cachedPreview(QStringLiteral("/none/501.png"));
  EXPECT_EQ(cache.findCachedPreview(late), -1);
  EXPECT_EQ(cache.findCachedPreview(QStringLiteral("/none/501.png")), 0);
  cache.cachedPreview(QStringLiteral("/none/502.png"));
  EXPECT_EQ(cache.findCachedPreview(QStringLiteral("/none/502.png")), 1);
  cache.clearPreviewCache();
  EXPECT_FALSE(cache.cachedPreview(late).isNull());
}

}  // namespace
