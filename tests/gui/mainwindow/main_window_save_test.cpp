// Saving the result through the program's own compare window: the window the
// production children build, what the compare shows, a discarded compare
// that leaves later engine work running, and every writer failure reaching
// the user once, with no result file and the earlier file untouched.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <cerrno>

#include "mainwindow/post_processing_stage.h"
#include "app/project/write_limit.h"
#include "window_input.h"
#include "mw_fixture.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/sr_panel.h"
#include "mainwindow/series_link.h"
#include "kit/spinbox.h"
#include "util/folder_access.h"
#include "windows/srcompare/sr_compare_view.h"
#include "windows/srcompare/sr_compare_window.h"
#include "window_lookup.h"

using namespace mwtest;

class MainWindowSave : public MainWindowTest {
 protected:
  // Opens a photo and sets the enlargement to twice its width.
  HDRMainWindow& loaded() {
    HDRMainWindow& w = build();
    EXPECT_TRUE(DroppedAndOpened(w, photo(64, 48)));
    CSRPanel& panel = *dynamic_cast<HDRPostProcessingDockWidget&>(*winlookup::PostProcessingDock(w)).m_pSRPanel;
    panel.m_pSRDestWidthSpinBox->setValue(2 * panel.m_pSRSourceWidthSpinBox->value());
    return w;
  }
  CSRCompareWindow& compare(HDRMainWindow& w) {
    return *dynamic_cast<CSRCompareWindow*>(winlookup::SRCompareWindow(w));
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  int errorPrompts() const {
    int n = 0;
    for (const GUI::SPrompt& p : prompt.asked()) n += p.eKind == GUI::EPromptKind::eError;
    return n;
  }
};

TEST_F(MainWindowSave, CompareWindowShowsTheSourceBesideItsEnlargement) {
  HDRMainWindow& w = loaded();
  ASSERT_NE(dynamic_cast<CSRCompareWindow*>(winlookup::SRCompareWindow(w)), nullptr);
  CSRCompareWindow& window = compare(w);
  EXPECT_EQ(window.objectName(), QStringLiteral("super_resolution_compare_window"));
  bool checked = false;
  prompt.queueWindow(
      [&](QDialog& shown) {
        EXPECT_EQ(&shown, static_cast<QDialog*>(&window));
        const MP_SRCompareRequest& q = window.Request().request;
        EXPECT_EQ(q.iWidth1, 64);
        EXPECT_EQ(q.iHeight1, 48);
        EXPECT_EQ(q.iWidth2, 128);
        EXPECT_EQ(q.iHeight2, 96);
        EXPECT_TRUE(window.windowTitle().contains(QStringLiteral("128 x 96")))
            << window.windowTitle().toStdString();
        EXPECT_FALSE(window.m_pImage->m_MainImage.isNull());
        EXPECT_GT(window.m_pImage->m_iMainRenders, 0);
        checked = true;
        window.m_pPageControls->m_pAcceptButton->click();
      },
      QDialog::Rejected);
  const QString path = workPath(QStringLiteral("accepted.tiff"));
  prompt.queueText(path);
  ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(errorPrompts(), 0);
  // The window keeps no image once it has closed.
  EXPECT_TRUE(window.m_pImage->m_MainImage.isNull());
}

// Discarding sets the cancel request that drops the enlargement; it must not
// outlive the save and stop the next engine job.
TEST_F(MainWindowSave, PreviewUpdateRunsRightAfterADiscardedSave) {
  HDRMainWindow& w = loaded();
  for (const char* how : {"discard", "escape", "close"}) {
    prompt.queueWindow(
        [&](QDialog&) {
          CSRCompareWindow& window = compare(w);
          if (QLatin1String(how) == QLatin1String("discard")) window.m_pPageControls->m_pDiscardButton->click();
          else if (QLatin1String(how) == QLatin1String("escape")) QTest::keyClick(&window, Qt::Key_Escape);
          else window.close();
        },
        QDialog::Accepted);
    const size_t before = prompt.asked().size();
    ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
    // No save dialog follows a discarded compare.
    EXPECT_EQ(prompt.asked().size(), before + 1) << how;
    EXPECT_EQ(MP_UI_GetCancelRequest(), 0) << how;
    CPostProcessing* chain = kids->presets->selectedPreset();
    ASSERT_NE(chain, nullptr);
    ISeriesLink* series = w.workspace().series();
    ASSERT_NE(series, nullptr);
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(series->previewRgb48(), series->previewWidth(),
                                                  series->previewHeight(), series->previewWidth(),
                                                  series->previewHeight(), true));
    EXPECT_EQ(int(chain
                      ->Process(CWorkspaceParts::stages(w.workspace()).postProcessing.renderValues(),
                                series->width(), series->height(), true)
                      .eStatus),
              int(EPPRunStatus::Completed))
        << how;
  }
  EXPECT_EQ(errorPrompts(), 0);
}

// Each way the writer can fail, through the save dialog: one error notice
// with the writer's text, no result file, the earlier file as it was.
TEST_F(MainWindowSave, EveryWriterFailureReachesTheUserOnce) {
  HDRMainWindow& w = loaded();
  ASSERT_TRUE(QFile(workPath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  const QString earlierTiff = workPath(QStringLiteral("earlier.tiff"));
  const QString earlierPpm = workPath(QStringLiteral("earlier.ppm"));
  for (const QString& p : {earlierTiff, earlierPpm}) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the earlier picture");
  }
  const QString fileError = QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden");
  struct SCase {
    const char* what;
    QString target;
    bool fullDisk;
    QString expected;
    int error;  // the system's answer the message ends with, 0: none
  };
  const SCase cases[] = {
      {"below a regular file (TIFF)", workPath(QStringLiteral("plain/result.tiff")), false, fileError, ENOTDIR},
      {"below a regular file (PNG)", workPath(QStringLiteral("plain/result.png")), false, fileError, ENOTDIR},
      {"full disk over an earlier TIFF", earlierTiff, true, fileError, EFBIG},
      {"full disk over an earlier PPM", earlierPpm, true, fileError, EFBIG},
      {"an ending the writer does not know", workPath(QStringLiteral("result.bmp")), false,
       QStringLiteral("Unbekanntes Dateiformat: %1"), 0},
  };
  for (const SCase& c : cases) {
    QString expected = c.expected.arg(c.target);
    if (c.error)
      expected += QStringLiteral(" - ") + WriteFailureReason(c.error, QFileInfo(c.target).absolutePath());
    const QByteArray earlier = Bytes(c.target);
    const int errorsBefore = errorPrompts();
    prompt.queueWindow([&](QDialog&) { compare(w).m_pPageControls->m_pAcceptButton->click(); }, QDialog::Rejected);
    prompt.queueText(c.target);
    prompt.queueYes();  // the notice's button
    {
      std::unique_ptr<CFileSizeLimit> full;
      if (c.fullDisk) full = std::make_unique<CFileSizeLimit>(16384);
      ASSERT_TRUE(Triggered(w, "saveResultImageAct"));
    }
    ASSERT_EQ(errorPrompts(), errorsBefore + 1) << c.what;
    EXPECT_EQ(prompt.pending(), 0u) << c.what;
    EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eError) << c.what;
    EXPECT_EQ(prompt.asked().back().strText, expected) << c.what;
    EXPECT_EQ(Bytes(c.target), earlier) << c.what;
    EXPECT_EQ(QFileInfo::exists(c.target), !earlier.isEmpty()) << c.what;
  }
  // Nothing half-written is left beside the targets.
  for (const QString& f : QDir(workPath(QString())).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.startsWith(QLatin1Char('.')) || (f.startsWith(QLatin1String("earlier")) && f.size() > 13) ||
                 f.startsWith(QLatin1String("result")))
        << f.toStdString();
  // A save with a given name reports its failure the same way: the export
  // controller's own (ExportParts.ASaveWithAGivenNameReportsItsFailureOnce).
}
