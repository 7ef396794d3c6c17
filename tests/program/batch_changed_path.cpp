// The batch list changes after the window listed it: five photos of one
// size (red, green, blue, yellow, magenta) are listed one a series; the
// user removes the second row and deactivates the third through their
// context menus, and another program leaves only the first part of the
// photo of the first row, which the run reaches last (a copy still
// arriving, say). The run, which decodes each series while the one before
// is processed, leaves the removed and the deactivated row out, writes the
// two whole photos, each with its own colours, reports the cut one, which
// the user reads and continues, and writes no result for it: not one made
// of the pixels the photo before it left behind.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <array>
#include <functional>

#include "mainwindow/main_window.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "windows/batch/batch_window.h"

namespace {

using namespace userpath;

constexpr int kWidth = 480, kHeight = 320;

struct SPhoto {
  const char* name;
  QRgb colour;
};
constexpr std::array<SPhoto, 5> kPhotos{{{"a.jpg", qRgb(200, 50, 40)},
                                         {"b.jpg", qRgb(40, 190, 50)},
                                         {"c.jpg", qRgb(50, 60, 200)},
                                         {"d.jpg", qRgb(210, 200, 40)},
                                         {"e.jpg", qRgb(200, 50, 200)}}};

QString In() { return Work(QStringLiteral("photos")); }
QString Out() { return Work(QStringLiteral("results")); }

// The photo's colour with a grain, so that its JPEG data fills the file.
void WritePhoto(const SPhoto& photo) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QRandomGenerator random(photo.colour);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      auto grain = [&](int v) { return std::clamp(v + int(random.bounded(41)) - 20, 0, 255); };
      image.setPixel(x, y,
                     qRgb(grain(qRed(photo.colour)), grain(qGreen(photo.colour)), grain(qBlue(photo.colour))));
    }
  const QString path = In() + QLatin1Char('/') + QLatin1String(photo.name);
  Check(image.save(path, "JPG", 92), QStringLiteral("could not write ") + path);
}

// The photo whose colour is nearest the mean colour of the file's rows
// from `from` to `to` (shares of its height); -1 when it cannot be read.
int NearestPhoto(const QString& path, double from, double to) {
  QImage image(path);
  if (image.isNull()) return -1;
  double r = 0, g = 0, b = 0, n = 0;
  for (int y = int(from * image.height()); y < int(to * image.height()); ++y)
    for (int x = 0; x < image.width(); x += 3) {
      const QRgb c = image.pixel(x, y);
      r += qRed(c);
      g += qGreen(c);
      b += qBlue(c);
      n += 1;
    }
  int nearest = -1;
  double best = 1e18;
  for (size_t k = 0; k < kPhotos.size(); ++k) {
    const QRgb c = kPhotos[k].colour;
    const double d = std::pow(r / n - qRed(c), 2) + std::pow(g / n - qGreen(c), 2) + std::pow(b / n - qBlue(c), 2);
    if (d < best) {
      best = d;
      nearest = int(k);
    }
  }
  return nearest;
}

// Leaves the first two fifths of the file, as a copy broken off does.
bool CutShort(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  return file.resize(file.size() * 2 / 5);
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  QString cut, removed, deactivated;
  user.expect(QStringLiteral("first-start information"), &ClickFirstButton);
  user.expect(QStringLiteral("batch window"), [&](QWidget* modal) {
    HDRBatchWindow* bw = BatchWindowShown(modal);
    if (!bw) return;
    TypeInto(bw->m_pSourcePathLineEdit, In());
    if (!WaitFor([&] { return !bw->m_bLoading && bw->m_bPreviewsDone && bw->m_pSeriesWidgets.size() == 5; },
                 QStringLiteral("the folder gives 5 series"), 120000)) {
      bw->close();
      return;
    }
    TypeInto(bw->m_pTargetPathLineEdit, Out());
    // The photo of row `k`; empty (the failure checked) when the row holds
    // no single photo.
    const auto photoOf = [&](size_t k) {
      HDRBatchExposureWidget* row = bw->m_pSeriesWidgets[k];
      const bool single = row && row->m_pSeries && row->m_pSeries->Count() == 1;
      return Check(single, QStringLiteral("row %1 holds no single photo").arg(k))
                 ? row->m_pSeries->GetExposure(0)->GetFileName()
                 : QString();
    };
    // A right click on the row's heading, the entry in its menu.
    const auto choose = [&](size_t k, const QAction* entry, const std::function<bool()>& done,
                            const QString& what) {
      HDRBatchExposureWidget* row = bw->m_pSeriesWidgets[k];
      return ChooseInContextMenu(row, QPoint(row->width() / 2, 6), entry) && WaitFor(done, what, 10000);
    };
    // The run goes from the last row to the first: the first row's photo
    // is decoded last, into the storage the photo before it used.
    const QString first = photoOf(0);
    cut = first.isEmpty() ? QString() : In() + QLatin1Char('/') + first;
    removed = photoOf(1);
    deactivated = photoOf(2);
    HDRBatchExposureWidget *second = bw->m_pSeriesWidgets[1], *third = bw->m_pSeriesWidgets[2];
    if (cut.isEmpty() || removed.isEmpty() || deactivated.isEmpty() ||
        !choose(
            1, second->m_pRemoveAction, [second] { return !second->isVisible(); },
            QStringLiteral("the removed row leaves the list")) ||
        !choose(
            2, third->m_pDeactivateAction, [third] { return !third->isChecked(); },
            QStringLiteral("the deactivated row is unticked"))) {
      bw->close();
      return;
    }
    Check(CutShort(cut), QStringLiteral("the photo could not be cut short: ") + cut);
    Shot(QStringLiteral("listed"));
    // The run reports the photo it cannot read and waits for the user.
    const CProgressReportWatch report;
    Click(bw->m_pStartButton);
    WaitFor([&] { return !bw->runActive(); }, QStringLiteral("the run ends"), 120000);
    // The report: the cut photo's series is prepared and could not be loaded.
    const auto tr = [](const char* text) { return QCoreApplication::translate("HDRBatchProcessThread", text); };
    const QString prepared = tr("Bildvorbereitung") + QStringLiteral(": ") + QFileInfo(cut).completeBaseName();
    const QString refused = tr("Belichtungsreihe konnte nicht geladen werden.");
    const qsizetype at = report.log().indexOf(prepared);
    Check(report.continued() && at >= 0 && report.log().indexOf(refused, at) > at,
          QStringLiteral("the run's report does not tell that the cut photo's series could not be loaded: ") +
              report.log());
    Shot(QStringLiteral("run_done"));
    Click(bw->m_pCancelButton);
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung"));
  if (cut.isEmpty()) return;
  const QStringList results = QDir(Out()).entryList(QDir::Files, QDir::Name);
  const QString cutName = QFileInfo(cut).completeBaseName();
  QStringList expected;
  for (const SPhoto& photo : kPhotos)
    if (QFileInfo(QLatin1String(photo.name)).completeBaseName() != cutName &&
        QLatin1String(photo.name) != removed && QLatin1String(photo.name) != deactivated)
      expected << QLatin1String(photo.name);
  Check(results == expected,
        QStringLiteral("the results are %1, not %2 (the photo %3 was cut short, the row of %4 removed, that of %5 "
                       "deactivated)")
            .arg(results.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")), cut, removed,
                 deactivated));
  // Every result shows its own photo, top and bottom.
  for (const QString& name : results) {
    int own = -1;
    for (size_t k = 0; k < kPhotos.size(); ++k)
      if (QFileInfo(QLatin1String(kPhotos[k].name)).completeBaseName() == QFileInfo(name).completeBaseName())
        own = int(k);
    const QString path = Out() + QLatin1Char('/') + name;
    const int top = NearestPhoto(path, 0.0, 0.3), bottom = NearestPhoto(path, 0.7, 1.0);
    Check(top == own && bottom == own, QStringLiteral("%1 shows photo %2 at its top and %3 at its bottom, not %4")
                                           .arg(name)
                                           .arg(top)
                                           .arg(bottom)
                                           .arg(own));
  }
}

QStringList Arguments(int) {
  QDir().mkpath(In());
  QDir().mkpath(Out());
  for (const SPhoto& photo : kPhotos) WritePhoto(photo);
  return {};
}

}  // namespace

// CTest: Program.ABatchLeavesOutRemovedAndDeactivatedRowsAndWritesNoPixelsOfAnotherPhotoForACutOne batch_changed
VEXO_USER_PATH({QStringLiteral("batch_changed"), &Arguments, &Drive, nullptr});
