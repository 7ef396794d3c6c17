// Image stacking on the program as shipped: no menu entry leads to it, so
// the path calls the window's load-and-stack slot, chooses eight noisy,
// shifted light frames in the real file dialog, has their sharpness checked
// and keeps them all, saves the average as a 16-bit TIFF and loads it; the
// preview then shows the stacked image, less noisy than a single frame. A
// link planted where the temporary folder goes stays, with the photo it
// leads to.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cmath>
#include <random>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "support/workspace_parts.h"
#include "gui/mainwindow/window_lookup.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "util/private_folder.h"

namespace {

using namespace userpath;

constexpr int kWidth = 320, kHeight = 240, kFrames = 8;
constexpr double kNoise = 10.0;
// A flat grey field in the top-left part of the scene, where the noise is measured.
const QRect kFlat(20, 20, 110, 90);
const QRect kMeasured = kFlat.adjusted(14, 14, -14, -14);

double Scene(double x, double y) {
  if (kFlat.contains(int(std::lround(x)), int(std::lround(y)))) return 120.0;
  return 110.0 + 60.0 * std::sin(x * 0.13) * std::cos(y * 0.09) +
         40.0 * std::exp(-((x - 220) * (x - 220) + (y - 150) * (y - 150)) / 400.0);
}

// The buttons as the program's language shows them.
QString Series(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString Window(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

QString Frame(int i) { return Work(QStringLiteral("light_%1.png").arg(i + 1)); }

// The temporary folder's place in the user's own cache folder, and the
// folder of the user's that a link planted there leads to.
QString TempPlace() { return QDir::cleanPath(UserPrivateFolder(QStringLiteral("LumoraStacking"))); }
QString Linked() { return Work(QStringLiteral("linked")); }

QStringList WriteFrames(int) {
  std::mt19937 random{7u};
  std::normal_distribution<double> noise(0.0, kNoise);
  for (int i = 0; i < kFrames; ++i) {
    const int dx = (i * 5) % 11 - 5, dy = (i * 3) % 7 - 3;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const double v = Scene(x - dx, y - dy);
        const auto c = [&] { return int(std::clamp(std::lround(v + noise(random)), 0L, 255L)); };
        image.setPixel(x, y, qRgb(c(), c(), c()));
      }
    if (!image.save(Frame(i))) Fail(QStringLiteral("cannot write ") + Frame(i));
  }
  QFile photo(Linked() + QStringLiteral("/mine.jpg"));
  if (!QDir().mkpath(Linked()) || !photo.open(QIODevice::WriteOnly) || photo.write("photo") != 5 ||
      !QDir().mkpath(QFileInfo(TempPlace()).path()) || !QFile::link(Linked(), TempPlace()))
    Fail(QStringLiteral("cannot plant the link ") + TempPlace());
  return {};
}

// The noise of the green channel in the measured part of the flat field.
template <typename Value>
double FlatNoise(const Value& value) {
  double sum = 0.0, squares = 0.0;
  int n = 0;
  for (int y = kMeasured.top(); y <= kMeasured.bottom(); ++y)
    for (int x = kMeasured.left(); x <= kMeasured.right(); ++x, ++n) {
      const double v = value(x, y);
      sum += v;
      squares += v * v;
    }
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  // No entry of the menus or tool bars leads to the stacking.
  for (QAction* top : w.menuBar()->actions())
    if (QMenu* menu = top->menu())
      for (QAction* a : menu->actions())
        Check(!a->text().contains(QLatin1String("stapeln"), Qt::CaseInsensitive) &&
                  !a->text().contains(QLatin1String("stack"), Qt::CaseInsensitive),
              QStringLiteral("a menu entry offers stacking: ") + a->text());

  QStringList quoted;
  for (int i = 0; i < kFrames; ++i) quoted << QLatin1Char('"') + Frame(i) + QLatin1Char('"');
  const QString result = Work(QStringLiteral("stacked.tiff"));
  user.expect(QStringLiteral("frame type question"), [](QWidget* modal) {
    Shot(QStringLiteral("frame_type"));
    AnswerButton(Series("Lightframes"))(modal);
  });
  user.expect(QStringLiteral("light frames dialog"), TypeFileName(quoted.join(QLatin1Char(' '))));
  user.expect(QStringLiteral("sharpness question"), AnswerButton(Series("Schärfe prüfen")));
  user.expect(QStringLiteral("sharpness limit question"), [](QWidget* modal) {
    Shot(QStringLiteral("sharpness_limit"));
    AnswerButton(Series("nicht entfernen"))(modal);
  });
  user.expect(QStringLiteral("save dialog"), TypeFileName(result));
  user.expect(QStringLiteral("save again question"), AnswerButton(Window("Nein")));
  user.expect(QStringLiteral("load question"), AnswerButton(Window("Ja")));
  CWorkspaceParts::open(w.workspace()).loadAndStackImages();
  user.checkDone(QStringLiteral("load and stack"));
  if (!WaitFor(
          [&] {
            return SeriesOpen(w) &&
                   w.workspace().series()->master()->GetFileName() == QStringLiteral("stacked.tiff");
          },
          QStringLiteral("the stacked image opens")))
    return;
  SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("stacked_image"));
  Check(QFileInfo(Work(QStringLiteral("Stacking_log.txt"))).isFile(),
        QStringLiteral("no sharpness log beside the frames"));
  Check(QFileInfo(TempPlace()).isSymLink() &&
            QDir(Linked()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
                QStringList{QStringLiteral("mine.jpg")},
        QStringLiteral("the link in the temporary folder's place or what it leads to changed"));

  int width = 0, height = 0;
  const uint16_t* shown = shownwork::WorkingImage(w, &width, &height);
  if (!Check(shown && width == kWidth && height == kHeight,
             QStringLiteral("the preview shows %1 x %2, not the stacked %3 x %4")
                 .arg(width)
                 .arg(height)
                 .arg(kWidth)
                 .arg(kHeight)))
    return;
  const QPixmap displayed = shownwork::ShownPixmap(w);
  Check(!displayed.isNull() && std::abs(displayed.width() * kHeight - displayed.height() * kWidth) <= kWidth,
        QStringLiteral("the preview's picture is %1 x %2").arg(displayed.width()).arg(displayed.height()));
  const double stacked =
      FlatNoise([&](int x, int y) { return double(shown[(size_t(y) * kWidth + size_t(x)) * 3 + 1]) / 257.0; });
  const QImage single(Frame(0));
  const double one = FlatNoise([&](int x, int y) { return double(qGreen(single.pixel(x, y))); });
  Check(stacked < 0.6 * one,
        QStringLiteral("the stacked image's noise %1 is not below a single frame's %2").arg(stacked).arg(one));
}

}  // namespace

// CTest: ShippedWindow.StackingStacksNoisyShiftedLightFramesAndLoadsTheAverage stacking
VEXO_SHIPPED_WINDOW({QStringLiteral("stacking"), WriteFrames, Drive, nullptr});
