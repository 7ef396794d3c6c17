// A camera RAW opens developed with the camera profile the user chose for
// loading. The camera profile folder holds "Warm Daylight", a profile with a
// warm white balance. Session 1: Extras › "RAW-Entwicklung vexo..." opens the
// RAW import options; the user switches "Fenster immer anzeigen" on and
// continues. Session 2: started on a DNG, the window comes before the photo;
// the user continues without a profile and the preview's mean red over blue
// is noted. Session 3: the same start; the user opens the window's profile
// box, picks "Warm Daylight", answers the hint and continues: the preview is
// warmer than in session 2, and the profile file still validates.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include "app/exposure/dng_fixture.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

const QString kProfileBase = QStringLiteral("Warm Daylight");
const QString kProfileKey = QStringLiteral("Warm_Daylight");
// The white-balance temperature of the profile, relative (1000..14500 K):
// 13000 K, the warm end that the RAW window's preset "sehr warm" also sets.
constexpr float kWarm = (13000.0f - 1000.0f) / 13500.0f;

QString Photo() { return Work(QStringLiteral("photo.dng")); }
QString PlainRatioFile() { return Work(QStringLiteral("plain_red_over_blue.txt")); }
QString OptionsFile() { return QDir::homePath() + QStringLiteral("/Vexo/rawdev.ini"); }
QString ProfileFile() {
  return RawProfilePaths::GetCameraProfilesPath(QDir::homePath()) + QLatin1Char('/') + kProfileBase +
         QStringLiteral(".prf");
}
QString Tr(const char* key) { return QCoreApplication::translate("HDRRAWDevelopmentWindow", key); }

// The camera profile as another program or an earlier run left it: the
// program's default values with a warm white balance, bound to its file name.
bool WriteWarmProfile() {
  CRawModuleProfile warm;
  warm.strBaseName = kProfileBase;
  warm.Data = RawModuleDefaultData();
  warm.Data.Values.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, kWarm);
  warm.Data.strName = kProfileBase;
  warm.Data.strHash = CRawModuleProfiles::GetProfileHash(warm.GetFileName());
  warm.Data.iType = 0;
  CRawAllValuesActive all;
  warm.Save(QDir::homePath());
  return QFileInfo(ProfileFile()).isFile();
}

// The mean red over the mean blue of the picture the preview shows; 0 without one.
double ShownRedOverBlue(HDRMainWindow& w) {
  if (!winlookup::Preview(w) || !winlookup::Preview(w)->m_pPreviewLabel) return 0.0;
  const QImage shown =
      winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.isNull()) return 0.0;
  double r = 0.0, b = 0.0;
  for (int y = 0; y < shown.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      r += qRed(line[x]);
      b += qBlue(line[x]);
    }
  }
  return b > 0.0 ? r / b : 0.0;
}

// Session 3's answer to the hint that comes with the first profile choice:
// the box is modal inside the choice, so it is answered by a watcher of its
// own. Its one button is clicked.
bool g_bHintAnswered = false;
void AnswerProfileHint() {
  AnswerModalWhenShown(
      [](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        Shot(QStringLiteral("profile_hint"));
        Check(box->text() == Tr("RAW Profile Bildvorbereitung Text."),
              QStringLiteral("another message than the profile hint: ") + box->text());
        g_bHintAnswered = true;
        if (Check(box->buttons().size() == 1,
                  QStringLiteral("the profile hint has %1 buttons").arg(box->buttons().size())))
          Click(box->buttons().front(), Qt::LeftButton);
        else box->reject();
        return true;
      },
      200);
}

// In the import options window: the profile box opened with the mouse and
// "Warm Daylight" clicked in its list.
void ChooseWarmProfile(HDRRAWDevelopmentWindow* window) {
  GUI::CComboBox* box = window->m_pRAWProfileComboBox;
  const int row = box->findText(kProfileBase);
  if (!Check(row > 0, QStringLiteral("the profile box does not offer \"%1\" (%2 entries)")
                          .arg(kProfileBase)
                          .arg(box->count())))
    return;
  Check(box->itemData(row).toString() == kProfileKey,
        QStringLiteral("the entry carries the key \"%1\"").arg(box->itemData(row).toString()));
  Click(box);
  QAbstractItemView* list = box->view();
  if (!WaitFor([&] { return list->isVisible(); }, QStringLiteral("the profile list opens"), 10000)) return;
  // A release right after the list opened would belong to the opening click.
  QTest::qWait(QApplication::doubleClickInterval() + 200);
  const QRect item = list->visualRect(box->model()->index(row, 0));
  Shot(QStringLiteral("profile_list"));
  AnswerProfileHint();
  MoveTo(list->viewport(), item.center());
  Click(list->viewport(), Qt::LeftButton, {}, item.center());
  WaitFor([&] { return box->currentIndex() == row && !list->isVisible(); },
          QStringLiteral("\"%1\" is chosen").arg(kProfileBase), 10000);
  WaitFor([] { return g_bHintAnswered; }, QStringLiteral("the profile hint comes"), 10000);
  Check(window->options().rawProfileName == kProfileKey,
        QStringLiteral("the window keeps the profile \"%1\"").arg(window->options().rawProfileName));
}

// The window comes while the program starts, before the main window shows:
// the user answers it as soon as it is on the screen (session 3 first picks
// the profile).
bool g_bAnsweredAtStart = false;
void AnswerAtStart() {
  AnswerModalWhenShown([](QWidget* modal) {
    auto* window = qobject_cast<HDRRAWDevelopmentWindow*>(modal);
    if (!window) return false;
    Check(window->m_pRAWProfileComboBox->currentIndex() == 0,
          QStringLiteral("the window does not start on \"kein RAW Profil ausgewaehlt\""));
    if (Run().session == 3) ChooseWarmProfile(window);
    Shot(QStringLiteral("options_before_load"));
    g_bAnsweredAtStart = true;
    ClickCentre(window->m_pConfirmButton);
    return true;
  });
}

QStringList Arguments(int session) {
  if (session == 1) {
    Check(WriteWarmProfile(), QStringLiteral("the camera profile could not be written"));
    return {};
  }
  extest::SDngFixture dng;
  dng.width = 320;
  dng.height = 240;
  dng.previewWidth = 160;
  dng.previewHeight = 120;
  dng.previewJpeg = extest::FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
  Check(extest::WriteDng(Photo(), dng), QStringLiteral("the DNG could not be written"));
  qAddPreRoutine(&AnswerAtStart);
  return {Photo()};
}

void SwitchShowAlwaysOn(HDRMainWindow& w, CUser& user) {
  user.expect(QStringLiteral("the RAW import options window"), [](QWidget* modal) {
    auto* window = qobject_cast<HDRRAWDevelopmentWindow*>(modal);
    if (!Check(window != nullptr,
               QStringLiteral("the import options window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    WaitShown(window);
    Check(window->m_pRAWProfileComboBox->findText(kProfileBase) > 0,
          QStringLiteral("the profile box does not offer \"%1\"").arg(kProfileBase));
    if (!window->m_pShowAgainCheckBox->isChecked()) ClickCentre(window->m_pShowAgainCheckBox);
    Check(window->m_pShowAgainCheckBox->isChecked(), QStringLiteral("the click did not check the box"));
    Shot(QStringLiteral("show_always_checked"));
    ClickCentre(window->m_pConfirmButton);
  });
  ClickMenu(w, "rawDevelopmentAct");
  user.checkDone(QStringLiteral("Extras › RAW-Entwicklung"));
  Check(QSettings(OptionsFile(), QSettings::IniFormat).value(QStringLiteral("m_pShowAgainCheckBox")).toBool(),
        QStringLiteral("the options file does not keep \"Fenster immer anzeigen\""));
}

// The photo opened and its preview shown; the preview's red over blue.
double LoadedRedOverBlue(HDRMainWindow& w) {
  Check(g_bAnsweredAtStart, QStringLiteral("the import options window did not come before the photo"));
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens after continue"))) return 0.0;
  Check(w.workspace().series()->master()->GetFileName() == QLatin1String("photo.dng"),
        QStringLiteral("another file opened: ") + w.workspace().series()->master()->GetFileName());
  WaitFor([&] { return ShownRedOverBlue(w) > 0.0; }, QStringLiteral("the preview shows the photo"));
  // Measured once the developed photo is drawn to the end.
  SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("photo_loaded"));
  return ShownRedOverBlue(w);
}

// The profile file left after the warm load still passes the validity test
// and keeps its warm white balance.
void CheckProfileValidates() {
  CRawAllValuesActive all;
  const SRawModuleData defaults = RawModuleDefaultData();
  QSettings file(ProfileFile(), QSettings::IniFormat);
  SRawModuleData stored;
  stored.Load(file, defaults);
  Check(stored.IsValid(CRawModuleProfiles::GetProfileHash(kProfileBase + QStringLiteral(".prf")), 0),
        QStringLiteral("the profile file does not validate any more"));
  Check(std::abs(stored.Values.Value(SRawModuleData::eWHITEBALANCE_TEMPERATURE) - kWarm) < 1e-4f,
        QStringLiteral("the profile's temperature is %1")
            .arg(stored.Values.Value(SRawModuleData::eWHITEBALANCE_TEMPERATURE)));
  CRawModuleProfiles catalogue;
  catalogue.LoadProfiles(defaults, CExposureSeries::GetCameraName(true));
  Check(catalogue.FindProfileIndex({kProfileKey, 0}) >= 0, QStringLiteral("the catalogue refuses the profile"));
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) {
    SwitchShowAlwaysOn(w, user);
    return;
  }
  const double ratio = LoadedRedOverBlue(w);
  if (session == 2) {
    QFile out(PlainRatioFile());
    if (Check(ratio > 0.0 && out.open(QIODevice::WriteOnly), QStringLiteral("no red over blue to keep")))
      out.write(QByteArray::number(ratio, 'g', 10));
    return;
  }
  QFile in(PlainRatioFile());
  const double plain = in.open(QIODevice::ReadOnly) ? in.readAll().toDouble() : 0.0;
  std::printf("raw_profile: mean red/blue %.4f without a profile, %.4f with \"%s\"\n", plain, ratio,
              kProfileBase.toLocal8Bit().constData());
  std::fflush(stdout);
  Check(plain > 0.0 && ratio > plain * 1.05,
        QStringLiteral("mean red/blue %1 with the warm profile, %2 without").arg(ratio).arg(plain));
  CheckProfileValidates();
}

// CTest: Program.ARawOpensDevelopedWithTheCameraProfileChosenInTheImportOptions raw_profile SESSIONS 3
VEXO_USER_PATH({QStringLiteral("raw_profile"), &Arguments, &Drive, nullptr});

}  // namespace
