// The RAW import options window in front of a load. Session 1: Extras ›
// "RAW-Entwicklung vexo..." opens it; the user switches "Fenster immer
// anzeigen" on and continues. Session 2: started on a DNG, the window comes
// before the photo; continue loads it. Session 3: the same start, and the
// user leaves the window with Escape: nothing is loaded and the start page
// stays.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/exposure/dng_fixture.h"
#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "mainwindow/series_link.h"
#include "series/exposure_series.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "windows/sidedocks/side_docks.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("photo.dng")); }
QString OptionsFile() { return QDir::homePath() + QStringLiteral("/Vexo/rawdev.ini"); }

// How the user leaves the window the start puts up, and whether it came.
bool g_bContinueAtStart = true;
bool g_bAnsweredAtStart = false;

// The window comes while the program starts, before the main window shows:
// the user answers it as soon as it is on the screen.
void AnswerAtStart() {
  AnswerModalWhenShown([](QWidget* modal) {
    auto* window = qobject_cast<HDRRAWDevelopmentWindow*>(modal);
    if (!window) return false;
    Shot(g_bContinueAtStart ? QStringLiteral("options_before_load") : QStringLiteral("options_to_cancel"));
    g_bAnsweredAtStart = true;
    if (g_bContinueAtStart) ClickCentre(window->m_pConfirmButton);
    else Key(window, Qt::Key_Escape);
    return true;
  });
}

QStringList Arguments(int session) {
  if (session == 1) return {};
  extest::SDngFixture dng;
  dng.width = 320;
  dng.height = 240;
  dng.previewWidth = 160;
  dng.previewHeight = 120;
  dng.previewJpeg = extest::FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
  Check(extest::WriteDng(Photo(), dng), QStringLiteral("the DNG could not be written"));
  g_bContinueAtStart = session == 2;
  qAddPreRoutine(&AnswerAtStart);
  return {Photo()};
}

void Drive(HDRMainWindow& w, CUser& user, int session) {
  if (session == 1) {
    user.expect(QStringLiteral("the RAW import options window"), [](QWidget* modal) {
      auto* window = qobject_cast<HDRRAWDevelopmentWindow*>(modal);
      if (!Check(window != nullptr,
                 QStringLiteral("the import options window expected, got ") + modal->metaObject()->className())) {
        modal->close();
        return;
      }
      WaitShown(window);
      Check(window->m_pWhiteBalanceGroupBox->isVisible() && window->m_pRAWProfileComboBox->isVisible() &&
                !window->m_pAlignmentGroupBox->isVisible(),
            QStringLiteral("the window does not show its four sections alone"));
      Check(!window->m_pShowAgainCheckBox->isChecked(),
            QStringLiteral("\"Fenster immer anzeigen\" starts checked"));
      ClickCentre(window->m_pShowAgainCheckBox);
      Check(window->m_pShowAgainCheckBox->isChecked(), QStringLiteral("the click did not check the box"));
      Shot(QStringLiteral("show_always_checked"));
      ClickCentre(window->m_pConfirmButton);
    });
    ClickMenu(w, "rawDevelopmentAct");
    user.checkDone(QStringLiteral("Extras › RAW-Entwicklung"));
    Check(QSettings(OptionsFile(), QSettings::IniFormat).value(QStringLiteral("m_pShowAgainCheckBox")).toBool(),
          QStringLiteral("the options file does not keep \"Fenster immer anzeigen\""));
    Check(!SeriesOpen(w), QStringLiteral("a series is open after the window alone"));
    return;
  }
  Check(g_bAnsweredAtStart, QStringLiteral("the import options window did not come before the photo"));
  if (session == 2) {
    if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens after continue"))) return;
    Check(w.workspace().series()->master()->GetFileName() == QLatin1String("photo.dng"),
          QStringLiteral("another file opened: ") + w.workspace().series()->master()->GetFileName());
    Shot(QStringLiteral("photo_loaded"));
    return;
  }
  // A fixed wait: the checks below are that no photo loads in it.
  QTest::qWait(800);
  Shot(QStringLiteral("load_cancelled"));
  Check(w.workspace().series() == nullptr, QStringLiteral("the photo was loaded although the window was closed"));
  Check(winlookup::StartInfoDock(w) && winlookup::StartInfoDock(w)->isVisible(),
        QStringLiteral("the start page is not shown after the cancelled load"));
}

// CTest: Program.RawImportOptionsComeBeforeALoadThatContinueOpensAndEscapeCancels raw_import SESSIONS 3
VEXO_USER_PATH({QStringLiteral("raw_import"), &Arguments, &Drive, nullptr});

}  // namespace
