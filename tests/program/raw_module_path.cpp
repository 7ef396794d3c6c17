// A user develops a photo in the RAW Adjust Window: the photo opens and its
// result is saved as it is; Bearbeiten › "Raw Adjust Window" opens the
// window, whose histogram (its section opened) draws the photo's high red,
// middle green and low blue where they lie; the white-balance group is
// chosen in the group selector and its preset "sehr warm" picked from the
// list; Apply develops the series (the camera profile is saved when asked)
// and the result is saved again. The second file is warmer (mean red over
// blue higher), and the camera's profile file exists and validates with
// the warm white balance in it.
#include <FreeImage.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdio>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "windows/rawmodule/raw_module.h"
#include "program/user_driver.h"
#include "series/raw_profiles.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_profile_controls.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 320, kH = 240;

QString Photo() { return Work(QStringLiteral("grey.png")); }

// The mean red over the mean blue of a written 8- or 16-bit picture; 0 when unreadable.
double RedOverBlue(const QString& path) {
  FIBITMAP* image = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                   QFile::encodeName(path).constData(), 0);
  if (!image) return 0.0;
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(image);
  FreeImage_Unload(image);
  if (!rgb) return 0.0;
  double r = 0.0, b = 0.0;
  for (unsigned y = 0; y < FreeImage_GetHeight(rgb); ++y) {
    const BYTE* line = FreeImage_GetScanLine(rgb, int(y));
    for (unsigned x = 0; x < FreeImage_GetWidth(rgb); ++x) {
      b += line[x * 3 + FI_RGBA_BLUE];
      r += line[x * 3 + FI_RGBA_RED];
    }
  }
  FreeImage_Unload(rgb);
  return b > 0.0 ? r / b : 0.0;
}

// Where each channel's outline in the histogram as the screen shows it has
// its weight: the mean column under the curve of the outline's pure colour
// (red, green, blue), as a share of the width; -1 for a channel not drawn.
std::array<double, 3> ChannelCentres(const QImage& shown) {
  std::array<double, 3> centres{-1.0, -1.0, -1.0};
  const QRgb outline[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  for (int c = 0; c < 3; ++c) {
    double weight = 0.0, moment = 0.0;
    for (int x = 0; x < shown.width(); ++x)
      for (int y = 0; y < shown.height(); ++y)
        if ((shown.pixel(x, y) & 0xFFFFFFu) == (outline[c] & 0xFFFFFFu)) {
          // The topmost point of the outline in the column: its height is the count.
          weight += double(shown.height() - y);
          moment += double(shown.height() - y) * double(x);
          break;
        }
    if (weight > 0.0) centres[size_t(c)] = moment / weight / double(shown.width());
  }
  return centres;
}

// The photo's red lies high, its green in the middle and its blue low: the
// histogram draws each channel's curve where its values are.
void CheckHistogram(CRawModule* module) {
  CRawModuleHistogrammAera* area = module->HistogrammAera();
  if (!Check(area && area->m_pHistogramm, QStringLiteral("the RAW window has no histogram"))) return;
  QWidget* histogram = area->m_pHistogramm;
  // The section opened by a click on its heading.
  if (!area->IsOpened()) ClickInScrollArea(area->m_pHeader);
  if (!WaitFor([&] { return histogram->isVisible() && !histogram->visibleRegion().isEmpty(); },
               QStringLiteral("the histogram shows"), 10000))
    return;
  std::array<double, 3> at{};
  const bool placed = QTest::qWaitFor(
      [&] {
        at = ChannelCentres(GrabShown(histogram));
        return at[0] > at[1] + 0.15 && at[1] > at[2] + 0.15 && at[2] >= 0.0;
      },
      10000);
  Check(placed,
        QStringLiteral("the histogram does not draw red high, green in the middle and blue low (red at %1, "
                       "green at %2, blue at %3 of its width)")
            .arg(at[0], 0, 'f', 2)
            .arg(at[1], 0, 'f', 2)
            .arg(at[2], 0, 'f', 2));
  std::printf("raw_module: the histogram's red at %.2f, green at %.2f, blue at %.2f of its width\n", at[0], at[1],
              at[2]);
}

bool Idle() {
  auto* module = qobject_cast<CRawModule*>(VisibleTopLevel("CRawModule"));
  return WaitFor([module] { return module && !module->CalculationRunning(); },
                 QStringLiteral("the preview development ends"));
}

// In the RAW window: the white-balance group, its preset "sehr warm", Apply.
CUser::Step DevelopWarm(CUser& user) {
  return [&user](QWidget* modal) {
    auto* module = qobject_cast<CRawModule*>(modal);
    if (!Check(module && modal->objectName() == QLatin1String("raw_adjust_window"),
               QStringLiteral("the RAW Adjust Window expected, got \"%1\"").arg(modal->objectName()))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    if (!Idle()) return;
    // A pacing pause: the screenshot shows the developed preview drawn.
    QTest::qWait(300);
    Shot(QStringLiteral("raw_window_open"));
    CheckHistogram(module);
    auto* group = modal->findChild<QAbstractButton*>(QStringLiteral("raw_select_group_0"));
    auto* presets = modal->findChild<GUI::CComboBox*>(QStringLiteral("raw_group_presets_0"));
    auto* apply = modal->findChild<QAbstractButton*>(QStringLiteral("raw_apply"));
    if (!Check(group && presets && apply,
               QStringLiteral("the window lacks its group button, preset list or Apply"))) {
      modal->close();
      return;
    }
    Click(group);
    WaitFor([&] { return presets->isVisible(); }, QStringLiteral("the white-balance presets show"), 10000);
    Check(!apply->isEnabled(), QStringLiteral("Apply is offered before anything changed"));
    // The list opened with the mouse, the preset clicked in it.
    Click(presets);
    QAbstractItemView* list = presets->view();
    WaitFor([&] { return list->isVisible(); }, QStringLiteral("the preset list opens"), 10000);
    const int row = CRawModuleControls::FindGroupPresetIndex(presets, 1);
    if (!Check(row >= 0, QStringLiteral("the list has no second preset"))) return;
    const QString text = presets->itemText(row);
    Check(!text.startsWith(QLatin1String("RAWPreset")) && !text.isEmpty(),
          QStringLiteral("the preset shows its key \"%1\"").arg(text));
    const QRect item = list->visualRect(presets->model()->index(row, 0));
    // A release right after the list opened would belong to the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    MoveTo(list->viewport(), item.center());
    Click(list->viewport(), Qt::LeftButton, {}, item.center());
    WaitFor([&] { return presets->currentIndex() == row; }, QStringLiteral("\"%1\" is chosen").arg(text), 10000);
    Idle();
    (void)QTest::qWaitFor([&] { return apply->isEnabled(); }, 5000);
    Shot(QStringLiteral("raw_sehr_warm"));
    Check(apply->isEnabled(), QStringLiteral("Apply is not offered after the preset"));
    // Apply; the camera's profile is to be saved with the warm values. The
    // click comes after this step, so that the question it raises is seen.
    user.expect(QStringLiteral("profile question"), AnswerYes());
    QTimer::singleShot(0, apply, [apply] { Click(apply); });
  };
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!Check(winlookup::Action(w, "rawModuleAct")->isEnabled(),
             QStringLiteral("Bearbeiten › Raw Adjust Window is disabled")))
    return;
  const QString plain = Work(QStringLiteral("plain.png")), warm = Work(QStringLiteral("warm.png"));
  SaveResult(w, user, TypeFileName(plain), plain);
  const double before = RedOverBlue(plain);

  user.expect(QStringLiteral("RAW Adjust Window"), DevelopWarm(user));
  ClickMenu(w, "rawModuleAct");
  user.checkDone(QStringLiteral("Bearbeiten › Raw Adjust Window"));
  WaitFor([] { return QApplication::activeModalWidget() == nullptr && !VisibleTopLevel("CRawModule"); },
          QStringLiteral("the RAW Adjust Window closes"), 20000);
  Shot(QStringLiteral("developed"));
  SaveResult(w, user, TypeFileName(warm), warm);
  const double after = RedOverBlue(warm);
  std::printf("raw_module: mean red/blue %.4f without the preset, %.4f with it\n", before, after);
  std::fflush(stdout);
  Check(before > 0.0 && after > before * 1.05,
        QStringLiteral("mean red/blue %1 after the warm development, %2 before").arg(after).arg(before));

  // The camera's own profile (the photo names no camera: "Unknown").
  CRawModuleProfiles catalogue;
  const QString file = RawProfilePaths::GetCameraProfilesPath(catalogue.Home()) + QStringLiteral("/Unknown.prf");
  Check(QFileInfo(file).isFile(), QStringLiteral("no camera profile at ") + file);
  auto* module = dynamic_cast<CRawModule*>(winlookup::RawModule(w));
  if (!Check(module != nullptr, QStringLiteral("the program has no RAW window"))) return;
  catalogue.LoadProfiles(module->Model().Defaults, QStringLiteral("Unknown"));
  const int at = catalogue.FindProfileIndex({QStringLiteral("Unknown"), 0});
  if (Check(at >= 0, QStringLiteral("the camera profile does not validate"))) {
    const float t = *catalogue.Profiles()[at].Data.GetFloatValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    Check(std::abs(t - (13000.0f - 1000.0f) / 13500.0f) < 1e-4f,
          QStringLiteral("the saved profile's temperature is %1").arg(t));
  }
}

}  // namespace

// CTest: Program.RawAdjustWindowDevelopsTheSeriesWarmer raw_module
VEXO_USER_PATH({QStringLiteral("raw_module"),
                [](int) {
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                      photo.setPixel(x, y,
                                     qRgb(170 + x * 60 / kW, 100 + y * 40 / kH, 30 + (x + y) * 30 / (kW + kH)));
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int) { SessionOne(w, user); }, nullptr});
