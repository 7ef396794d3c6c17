// The batch window's series rows as a user sees them, with the options'
// "add the file's extension" switched on: a folder holding one photo
// (IMG_0001.JPG) and a bracket of three (b_a bright, b_b dark, b_c between).
// Each row has 15 thumbnail slots of 44 x 34 and an 84 x 68 preview with
// their borders, and every name carries the extension.
// The user path runs the window as it opens, one image a series: four rows
// and IMG_0001_JPG.jpg, b_a_jpg.jpg, b_b_jpg.jpg and b_c_jpg.jpg. The
// automatic assignment, whose box the window keeps hidden, is a
// shipped-window test: it groups the bracket into a row named after its
// first (darkest) exposure, b_b, and the run writes IMG_0001_JPG.jpg and
// b_b_jpg.jpg.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "util/desktop_utils.h"
#include "windows/batch/batch_window.h"
#include "windows/exposure/exposure_dock.h"

namespace {

using namespace userpath;

void WritePhoto(const QString& path, int seed, float gain) {
  QImage image(480, 320, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      auto c = [gain](int v) { return std::min(255, int(float(v) * gain)); };
      image.setPixel(x, y,
                     qRgb(c((x * 200 / 480 + seed * 37) % 200 + 20), c((y * 200 / 320 + seed * 53) % 200 + 20),
                          c(((x / 24 + y / 24 + seed) % 2) * 100 + 60)));
    }
  Check(image.save(path, "JPG", 92), QStringLiteral("could not write ") + path);
}

// A row as the window shows it: the slots, the preview and their borders.
void CheckRow(HDRBatchExposureWidget& row) {
  const QString name = row.title();
  const int n = row.exposureCount();
  int slotCount = 0;
  for (HDRExposureLabel* label : row.m_pLabels) {
    slotCount += label ? 1 : 0;
    if (label)
      Check(label->size() == QSize(44, 34),
            QStringLiteral("%1: a slot of %2 x %3").arg(name).arg(label->width()).arg(label->height()));
  }
  Check(slotCount == 15, QStringLiteral("%1: %2 slots").arg(name).arg(slotCount));
  Check(row.m_pPreviewLabel->size() == QSize(84, 68), QStringLiteral("%1: a preview of %2 x %3")
                                                          .arg(name)
                                                          .arg(row.m_pPreviewLabel->width())
                                                          .arg(row.m_pPreviewLabel->height()));
  const QString preview = row.m_pPreviewLabel->styleSheet();
  Check(preview.contains(QLatin1String("border: 1px solid #")) &&
            preview.contains(QLatin1String("QLabel:hover")) && !preview.contains(QLatin1String("STYLE_")),
        QStringLiteral("%1: the preview's style sheet is \"%2\"").arg(name, preview));
  for (int i = 0; i < n; ++i) {
    const QString filled = row.m_pLabels[i]->styleSheet();
    Check(filled.contains(QLatin1String("border: 2px solid #")) &&
              filled.contains(QLatin1String("QLabel:hover")) && !row.m_pLabels[i]->pixmap().isNull() &&
              row.m_pLabels[i]->isVisible(),
          QStringLiteral("%1: thumbnail %2 is not filled (\"%3\")").arg(name).arg(i).arg(filled));
  }
  if (n == 1) {
    Check(row.m_pLabels[1]->isVisible() && row.m_pLabels[1]->pixmap().isNull() &&
              row.m_pLabels[1]->styleSheet().isEmpty(),
          name + QStringLiteral(": the place beside the one image is not blank"));
    Check(!row.m_pLabels[2]->isVisible(), name + QStringLiteral(": the third slot shows for one image"));
  }
}

// grouped: the automatic assignment chosen in the hidden box; otherwise the
// window's own start, one image a series.
void Run(HDRMainWindow& w, CUser& user, bool grouped) {
  const QString in = Work(QStringLiteral("photos")), out = Work(QStringLiteral("results"));
  const QStringList rows = grouped ? QStringList({QStringLiteral("IMG_0001_JPG"), QStringLiteral("b_b_jpg")})
                                   : QStringList({QStringLiteral("IMG_0001_JPG"), QStringLiteral("b_a_jpg"),
                                                  QStringLiteral("b_b_jpg"), QStringLiteral("b_c_jpg")});
  QStringList titles;
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    if (grouped) {
      // The automatic assignment, chosen in the box the window keeps hidden.
      const CPastTheScreen hidden(bw->m_pMatchModeComboBox);
      Key(bw->m_pMatchModeComboBox, Qt::Key_Home);
    }
    TypeInto(bw->m_pSourcePathLineEdit, in);
    if (!WaitFor(
            [&] {
              return !bw->m_bLoading && bw->m_bPreviewsDone && bw->m_pSeriesWidgets.size() == size_t(rows.size());
            },
            QStringLiteral("the folder gives %1 series").arg(rows.size()), 120000)) {
      bw->close();
      return;
    }
    for (HDRBatchExposureWidget* row : bw->m_pSeriesWidgets) {
      if (!row) continue;
      titles << row->title();
      CheckRow(*row);
      if (row->exposureCount() == 3)
        Check(row->m_pSeries && row->m_pSeries->GetExposure(0)->GetFileName() == QStringLiteral("b_b.jpg"),
              QStringLiteral("the bracket's first exposure is not the dark b_b.jpg"));
    }
    titles.sort();
    Check(titles == rows, QStringLiteral("the rows are named ") + titles.join(QStringLiteral(", ")));
    Shot(QStringLiteral("series_rows"));
    ChooseItem(bw->m_pPresetComboBox, 1);
    WaitFor([&] { return bw->m_bPreviewsDone; }, QStringLiteral("the previews follow the preset"), 120000);
    TypeInto(bw->m_pTargetPathLineEdit, out);
    Click(bw->m_pStartButton);
    WaitFor([&] { return !bw->runActive() && QDir(out).entryList(QDir::Files).size() == rows.size(); },
            QStringLiteral("the run writes %1 results").arg(rows.size()), 240000);
    Shot(QStringLiteral("batch_done"));
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung"));
  const QStringList results = QDir(out).entryList(QDir::Files, QDir::Name);
  QStringList expected;
  for (const QString& row : rows) expected << row + QStringLiteral(".jpg");
  Check(results == expected, QStringLiteral("the results are ") + results.join(QStringLiteral(", ")));
}

QStringList Arguments(int) {
  const QString photos = Work(QStringLiteral("photos"));
  QDir().mkpath(photos);
  QDir().mkpath(Work(QStringLiteral("results")));
  WritePhoto(photos + QStringLiteral("/IMG_0001.JPG"), 9, 1.0f);
  WritePhoto(photos + QStringLiteral("/b_a.jpg"), 3, 1.5f);
  WritePhoto(photos + QStringLiteral("/b_b.jpg"), 3, 0.5f);
  WritePhoto(photos + QStringLiteral("/b_c.jpg"), 3, 1.0f);
  // The user switched the extension on in the options earlier.
  QDir().mkpath(UserFolderPath());
  QSettings options(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat);
  options.setValue(QStringLiteral("automatics/m_pBatchAutoAddExtensionCheckBox"), true);
  options.sync();
  return {};
}

}  // namespace

// CTest: Program.BatchRowsShowTheirSlotsAndNameResultsWithTheirExtension batch_series TIMEOUT 600 ENV
// CTest+ VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("batch_series"), &Arguments,
                [](HDRMainWindow& w, CUser& user, int) { Run(w, user, false); }, nullptr});
// CTest: ShippedWindow.TheAutomaticAssignmentGroupsABracketNamedAfterItsFirstExposure batch_series_grouped TIMEOUT
// CTest+ 600 ENV VEXO_XVFB_WM=openbox
VEXO_SHIPPED_WINDOW({QStringLiteral("batch_series_grouped"), &Arguments,
                     [](HDRMainWindow& w, CUser& user, int) { Run(w, user, true); }, nullptr});
