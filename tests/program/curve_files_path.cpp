// Started on a photo and a preset the user saved earlier whose chain holds a
// gradation curve, the user opens the curve's page and saves the curve with
// its Save button: the dialog is the program's curve dialog ("Kurvendatei
// speichern", the curve files' filter, "My Curve" proposed in the folder
// the dialogs last used), and the file typed there holds the curve's points. The curve
// mirrored, its Load button opens "Kurvendatei einladen" in the folder the
// curve was saved to, and the file chosen there gives the page the saved
// curve back.
// The first session saves the photo as the editing project that the
// second, which does the above, starts on in the dock's expert mode.
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <array>
#include <cmath>

#include "formats/window_files.h"
#include "kit/position_picker.h"
#include "mainwindow/main_window.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

constexpr char kKernel[] = "MP_calcPixelGradationLagrange";
constexpr int kPoints = 6;

QString Photo() { return Work(QStringLiteral("curve.jpg")); }
QString CurvesFolder() { return Work(QStringLiteral("curves")); }

QString MainTr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

QStringList Arguments(int session) {
  if (session != 1) return EditingProjectArguments();
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 120));
  Check(photo.save(Photo(), "JPG", 95), QStringLiteral("the photo could not be written"));
  WriteUserPreset(QStringLiteral("Kurve"), QLatin1String(kKernel), StartRows(QLatin1String(kKernel)));
  QDir().mkpath(CurvesFolder());
  return {Photo()};
}

std::array<float, 2 * kPoints> PointsOf(const HDRPositionPicker& picker) {
  std::array<float, 256> all{};
  picker.getPositions(all.data());
  std::array<float, 2 * kPoints> points{};
  std::copy_n(all.begin(), points.size(), points.begin());
  return points;
}

bool Same(const std::array<float, 2 * kPoints>& a, const std::array<float, 2 * kPoints>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-5f) return false;
  return true;
}

QString Text(const std::array<float, 2 * kPoints>& p) {
  QStringList parts;
  for (int k = 0; k < kPoints; ++k) parts << QStringLiteral("(%1, %2)").arg(p[2 * k]).arg(p[2 * k + 1]);
  return parts.join(QLatin1Char(' '));
}

// The picker's button that shows the icon.
QAbstractButton* ButtonWithIcon(HDRPositionPicker& picker, const char* icon) {
  for (QAbstractButton* b : picker.findChildren<QAbstractButton*>())
    if (b->icon().name() == QLatin1String(icon)) return b;
  return nullptr;
}

// The curve dialog: its caption, its filter, the folder it opens in and the
// name it proposes; then the path typed.
CUser::Step CurveDialog(const QString& caption, const QString& folder, const QString& proposed,
                        const QString& path) {
  return [=](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      WaitShown(dialog, caption);
      Shot(caption);
      Check(dialog->windowTitle() == caption,
            QStringLiteral("the curve dialog is \"%1\", not \"%2\"").arg(dialog->windowTitle(), caption));
      const QString filter = MainTr("Kuvendatei") + QStringLiteral(" (*.ini)");
      Check(dialog->nameFilters() == QStringList{filter},
            QStringLiteral("%1 offers %2, not %3")
                .arg(caption, dialog->nameFilters().join(QStringLiteral(";;")), filter));
      Check(QDir(dialog->directory()).canonicalPath() == QDir(folder).canonicalPath(),
            QStringLiteral("%1 opens in %2, not %3").arg(caption, dialog->directory().absolutePath(), folder));
      if (!proposed.isEmpty()) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        Check(edit && edit->text() == proposed, QStringLiteral("%1 proposes \"%2\", not \"%3\"")
                                                    .arg(caption, edit ? edit->text() : QString(), proposed));
      }
    }
    TypeFileName(path)(modal);
  };
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) return SaveEditingProject(w, user);
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = ShowOperatorDock(w);
  if (!dock) return;
  if (!ApplyUserPresetTile(w, QLatin1String(kKernel))) return;
  if (QPushButton* b = dock->toolbarButton("m_pToolbarEffectParamsButton"); b && b->isVisible() && !b->isChecked())
    Click(b);
  const int k = SelectChainRow(*dock, QLatin1String(kKernel));
  if (k < 0) return;
  if (!Check(!dock->operatorWidgets(k).vpSpline.isEmpty(), QStringLiteral("the gradation page has no curve")))
    return;
  HDRPositionPicker* picker = dock->operatorWidgets(k).vpSpline[0];
  QAbstractButton* save = ButtonWithIcon(*picker, "Spline_save");
  QAbstractButton* load = ButtonWithIcon(*picker, "Spline_load");
  QAbstractButton* mirror = ButtonWithIcon(*picker, "Spline_MirrorVer");
  if (!Check(save && load && mirror, QStringLiteral("the curve has no Save, Load or mirror button"))) return;
  if (!WaitFor([&] { return save->isVisible(); }, QStringLiteral("the curve's page shows"), 10000)) return;
  Shot(QStringLiteral("curve_page"));

  // Save: the program's curve dialog in the folder its dialogs last used,
  // else the user's folder, "My Curve" proposed.
  const QString userFolder = QDir::homePath() + QStringLiteral("/Vexo/");
  const QString remembered =
      ReadLastDialogPath(userFolder + QStringLiteral("lastsaveformat.ini"), QStringLiteral("lastDialogPath"));
  const QString saved = CurvesFolder() + QStringLiteral("/mine.ini");
  const std::array<float, 2 * kPoints> before = PointsOf(*picker);
  user.expect(QStringLiteral("the curve save dialog"),
              CurveDialog(MainTr("Kurvendatei speichern"), remembered.isEmpty() ? userFolder : remembered,
                          MainTr("My Curve"), CurvesFolder() + QStringLiteral("/mine")));
  if (!ClickInScrollArea(save)) return;
  user.checkDone(QStringLiteral("the curve's Save"));
  if (!WaitFor([&] { return QFileInfo::exists(saved); }, QStringLiteral("the curve is written to mine.ini"),
               10000))
    return;
  {
    QSettings file(saved, QSettings::IniFormat);
    std::array<float, 2 * kPoints> written{};
    for (int p = 0; p < kPoints; ++p) {
      written[size_t(2 * p)] = file.value(QStringLiteral("x%1").arg(p + 1), -1).toFloat();
      written[size_t(2 * p + 1)] = file.value(QStringLiteral("y%1").arg(p + 1), -1).toFloat();
    }
    Check(Same(written, before),
          QStringLiteral("the file holds %1, the curve was %2").arg(Text(written), Text(before)));
  }

  // The curve mirrored, then Load: the dialog opens where the curve went.
  if (!ClickInScrollArea(mirror)) return;
  if (!WaitFor([&] { return !Same(PointsOf(*picker), before); }, QStringLiteral("the mirror changes the curve"),
               10000))
    return;
  user.expect(QStringLiteral("the curve load dialog"),
              CurveDialog(MainTr("Kurvendatei einladen"), CurvesFolder(), QString(), saved));
  if (!ClickInScrollArea(load)) return;
  user.checkDone(QStringLiteral("the curve's Load"));
  WaitFor([&] { return Same(PointsOf(*picker), before); },
          QStringLiteral("the loaded file gives the curve back: it is ") + Text(PointsOf(*picker)), 10000);
  Shot(QStringLiteral("curve_loaded"));
}

// CTest: Program.TheCurvesSaveAndLoadUseTheProgramsCurveDialogsAndKeepTheCurve curve_files SESSIONS 2
VEXO_USER_PATH({QStringLiteral("curve_files"), &Arguments, &Drive, nullptr});

}  // namespace
