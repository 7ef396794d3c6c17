// Program entry: the single-instance application object, the files other
// programs read, the hand-over to a running instance, the language, the
// splash screen, the engine with its calculation mode, the project file
// type, the main window and the event loop; afterwards the services are
// released in a fixed order, the engine before the main window.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/taskpool.h"
#include "instance/command_line.h"
#include "instance/hdr_application.h"
#include "instance/instance_message.h"
#include "instance/single_instance.h"
#include "kit/gui_services.h"
#include "kit/helpers_file.h"
#include "kit/prompt.h"
#include "kit/screen_fit.h"
#include "links/file_type_registry.h"
#include "lifecycle/engine_lifecycle.h"
#include "kit/global_state.h"
#include "mainwindow/main_window_factory.h"
#include "mainwindow/workspace.h"
#include "opencl/opencl_manager.h"
#include "options/options_store.h"
#include "progress/progress_scope.h"
#include "project/project_file.h"
#include "runtime/runtime_settings.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"
#include "startup/startup_files.h"
#include "startup/startup_log.h"
#include "util/desktop_utils.h"
#include "util/folder_access.h"
#include "windows/progress/progress_window.h"

namespace {

const std::string kUnderscores(61, '_');

void ShowError(const QString& title, const QString& text) {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eError;
  prompt.strTitle = title;
  prompt.strText = text;
  prompt.strReject = QCoreApplication::translate("HDRMainWindow", "Ok");  // a notice's one button
  GUI::GuiServices().prompt().ask(prompt);
}

// The user folder keeps the settings, the project a crash leaves and the
// undo levels: when it takes no files, the user learns it once, with the
// reason, before anything else of the start.
bool TellWhenUserFolderTakesNoFiles() {
  const QString problem = FolderWriteProblem(UserFolderPath(), true);
  if (problem.isEmpty()) return false;
  std::cout << "User folder: " << problem.toStdString() << std::endl;
  ShowError(QCoreApplication::translate("HDRApplication", "Einstellungen können nicht gespeichert werden"),
            QCoreApplication::translate("HDRApplication",
                                        "Vexo kann weder Einstellungen noch Arbeit speichern: was Sie in diesem "
                                        "Start ändern, geht beim Beenden verloren.") +
                QStringLiteral("\n\n") + problem);
  return true;
}

// The running instance did not take a second start's list in time (it hangs,
// or its lock outlived it): the user decides whether this start goes on.
bool AskStartAnyway() {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eQuestion;
  prompt.strTitle = QCoreApplication::translate("HDRApplication", "Vexo läuft bereits");
  prompt.strText = QCoreApplication::translate(
      "HDRApplication",
      "Vexo läuft bereits, antwortet aber nicht: die Dateien konnten nicht übergeben werden. "
      "Trotzdem ein weiteres Vexo starten?");
  prompt.strAccept = QCoreApplication::translate("HDRApplication", "Trotzdem starten");
  prompt.strReject = QCoreApplication::translate("HDRApplication", "Beenden");
  return GUI::GuiServices().prompt().ask(prompt).bAccepted;
}

// The lock of the single instance counts as left over but cannot be removed:
// the user learns which file is in the way and what to do; starting is the
// default, as no running program was found.
bool AskStartDespiteLock(const QString& lockPath) {
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eQuestion;
  prompt.strTitle = QCoreApplication::translate("HDRApplication", "Sperrdatei kann nicht entfernt werden");
  prompt.strText =
      QCoreApplication::translate(
          "HDRApplication",
          "Kein laufendes Vexo gefunden, aber die Sperrdatei %1 kann nicht entfernt werden (sie gehört einem anderen "
          "Benutzer, ist schreibgeschützt oder ein Ordner). Entfernen Sie sie, damit ein zweiter Start seine Dateien "
          "wieder an dieses Vexo übergibt. Trotzdem starten?")
          .arg(QDir::toNativeSeparators(lockPath));
  prompt.strAccept = QCoreApplication::translate("HDRApplication", "Trotzdem starten");
  prompt.strReject = QCoreApplication::translate("HDRApplication", "Beenden");
  prompt.bAcceptDefault = true;
  return GUI::GuiServices().prompt().ask(prompt).bAccepted;
}

}  // namespace

// The whole-path user test builds this same start under another entry name
// (VEXO_PROGRAM_ENTRY) and drives it through its windows.
#ifndef VEXO_PROGRAM_ENTRY
#define VEXO_PROGRAM_ENTRY main
#endif
// How long the splash stays once the window is built; the window is shown
// when it goes. The user-path build waits less (the same two timers), so its
// dozens of starts do not idle 2.5 s each.
#ifndef VEXO_SPLASH_MS
#define VEXO_SPLASH_MS 2500
#endif

// Address space the window takes from its construction until it stands
// idle: measured 121 MB (105 MB of it while it is built), with or without
// the OpenCL runtime; some room above that for the first steps.
constexpr uint64_t kWindowAddressSpaceBytes = uint64_t(160) << 20;

namespace {

// Address space the start takes from the entry until the window is built:
// measured 192 MB on 13 cores without the OpenCL runtime, 104 MB of it the
// 8 MB stacks of the engine's pool threads. Below it the pool cannot start
// its threads and the engine's first tasks would wait for ever.
uint64_t StartAddressSpaceBytes() { return (uint64_t(96) + uint64_t(QThread::idealThreadCount()) * 8u) << 20; }

// Says on stderr why the start cannot go on under the address-space limit.
void TellTheLimitIsTooLow(const char* what, uint64_t neededBytes) {
  std::fprintf(stderr, "Vexo cannot start: the address-space limit leaves %llu MB, the %s needs %llu MB.\n",
               static_cast<unsigned long long>(MP_OS_AddressSpaceLeftBytes() >> 20), what,
               static_cast<unsigned long long>(neededBytes >> 20));
}

// The engine, the runtime settings, the OpenCL manager and the global
// state, released before the services they use go.
void ReleaseEngineAndState() {
  MP_UI_ReleaseEngine();
  CRuntimeSettings::Destroy();
  OpenCLManager::destroyInstance();
  CGlobalState::Destroy();
}

}  // namespace

int VEXO_PROGRAM_ENTRY(int argc, char** argv) {
  MP_OS_ReserveLessUnderLimit();
  if (MP_OS_AddressSpaceLeftBytes() < StartAddressSpaceBytes()) {
    TellTheLimitIsTooLow("start", StartAddressSpaceBytes());
    return 1;
  }
  const double startMark = MP_GetTicks();
  const QString key = SingleInstanceKey();
  HDRApplication app(argc, argv, key, UserFolderPath());
  QCoreApplication::setOrganizationName(QStringLiteral("Talmery"));
  QCoreApplication::setApplicationName(QStringLiteral("Vexo"));
  // Qt has taken its own options out of argv.
  const QString argumentLinks = UserFolderPath() + QStringLiteral("ArgumentLinks");
  const QStringList arguments = CommandLineArguments(argc, argv, argumentLinks);
  const QString programFolder = QCoreApplication::applicationDirPath();

  // Every start refreshes the files other programs read, a second one too.
  WriteProductRegistryFile(programFolder);
  const bool initializeAndExit = !arguments.isEmpty() && arguments[0] == QLatin1String("-InitializeAndExit");
  if (arguments.isEmpty() || initializeAndExit) {
    WritePluginSettingsFile(programFolder);
    CopyEditorPluginFolder(programFolder, Helper::GetAppDataPath(), [](const QString& from, const QString& to) {
      return Helper::CopyRecursively(from, to, true, true);
    });
  }
  if (initializeAndExit) {
    if (arguments.size() > 1) ApplyLanguageSwitch(arguments[1]);
    return 0;
  }

  RedirectStdoutToStartupLog();
  std::cout << "Programm-ID: " << key.toStdString() << std::endl;
  std::cout << "Programm-Version: " << ProgramVersionText().toStdString() << std::endl;
  // The language, with Qt's own texts in it; Qt's translator goes in first,
  // so the program's own is asked before it.
  CRuntimeSettings* runtime = CRuntimeSettings::Instance();
  bool languageChosen = false;
  const auto chooseLanguage = [&] {
    if (languageChosen) return;
    languageChosen = true;
    runtime->setTranslationsFolder(programFolder + QStringLiteral("/translations"));
    runtime->SelectLanguage();
    QCoreApplication::installTranslator(&runtime->m_qtTranslator);
    QCoreApplication::installTranslator(&runtime->m_translator);
  };
  if (app.isRunning()) {
    std::cout << "Application already running: terminating" << std::endl;
    std::cout << "SendMessage: " << JoinArguments(arguments).toLocal8Bit().constData() << std::endl;
    if (app.sendMessage(arguments)) {
      RestoreStdoutFromStartupLog();
      return 0;
    }
    std::cout << "SendMessage: not taken by the running instance" << std::endl;
    chooseLanguage();  // the question is this start's first text
    const bool stuck = app.instance().lockCannotBeRemoved();
    if (stuck) std::cout << "Lock cannot be removed: " << app.instance().lockPath().toStdString() << std::endl;
    if (!(stuck ? AskStartDespiteLock(app.instance().lockPath()) : AskStartAnyway())) {
      RestoreStdoutFromStartupLog();
      return 0;
    }
    const bool listening = app.instance().takeOver();
    std::cout << "Starting anyway" << (listening ? "" : " without the single-instance channel") << std::endl;
  }

  QDir().mkpath(UserFolderPath());
  // Temporaries of project saves that were killed (the emergency project
  // and the undo levels live here; a project elsewhere is cleaned when it is
  // opened or saved again).
  RemoveProjectSaveLeftovers(UserFolderPath());
  RemoveArgumentLinks(argumentLinks, arguments);
  for (const QString& level : QDir(UserFolderPath()).entryList({QStringLiteral("temp*")}, QDir::Dirs))
    RemoveProjectSaveLeftovers(UserFolderPath() + QLatin1Char('/') + level);
  QDir::setCurrent(programFolder);
  const QUrl page = CountStartAndGetFirstStartPage(programFolder);
  if (page.isValid()) QDesktopServices::openUrl(page);

  chooseLanguage();
  std::cout << std::endl;
  const bool userFolderRefuses = TellWhenUserFolderTakesNoFiles();

  const QPixmap splashImage(QStringLiteral("images/") + QStringLiteral("vexo") + QStringLiteral("startuppro.png"));
  auto splash = std::make_unique<QSplashScreen>(splashImage);
  splash->show();
  splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                      Qt::AlignBottom | Qt::AlignHCenter, QColor(240, 240, 240, 255));
  QCoreApplication::processEvents();

  const QString operatingSystem = OperatingSystemLabel();
  std::cout << operatingSystem.toStdString() << std::endl;
  std::cout << "QSysInfo::prettyProductName: " << QSysInfo::prettyProductName().toStdString() << std::endl;

  const QRect screen = GetScreenGeometry().isEmpty() ? QRect(0, 0, 1920, 1080) : GetScreenGeometry();
  StartEngine(programFolder, QThread::idealThreadCount(), screen.width(), screen.height());
  const int errorFlag = StartOpenCL(programFolder);
  InstallImageLibraryMessageHandler();
  std::cout << "Argc: " << argc << " Argv: " << JoinArguments(arguments).toLocal8Bit().constData() << std::endl;

  // The composition root: each window and dock fills in its service when it
  // is built; until then a service reads as on a freshly started program.
  SAppServices appServices;
  appServices.progressWindowFactory = &HDRProgressWindow::create;
  // The program's settings: the options window edits them, everything else reads them.
  COptionsStore settings;
  appServices.pSettings = &settings;
  GUI::SGuiServices guiServices;
  InstallAppServices(&appServices);
  GUI::InstallGuiServices(&guiServices);
  app.setCrashNotice([](const QString& text) { ShowError(QString(), text); });
  // Every window opens on the screen, at any scale factor.
  GUI::CScreenFit screenFit;
  app.installEventFilter(&screenFit);

  CXdgFileTypeRegistry registry;
  // The registration lives in the home folder as well: when the user folder
  // refused its files, the user already knows that this start keeps nothing.
  if (!userFolderRefuses) registry.error = &ShowError;
  RegisterProjectFileType(registry, QCoreApplication::applicationFilePath());
  QIcon programIcon;
  for (int size : {16, 32, 48, 64, 128, 256})
    programIcon.addFile(QStringLiteral(":/program/vexo_%1.png").arg(size));
  QApplication::setWindowIcon(programIcon);

  // Under an address-space limit that leaves less than the window takes,
  // building it would end in an allocation inside Qt that cannot be undone
  // (a half-built widget does not unwind): the start says so and ends.
  int result = 1;
  if (MP_OS_AddressSpaceLeftBytes() < kWindowAddressSpaceBytes) {
    TellTheLimitIsTooLow("window", kWindowAddressSpaceBytes);
    RestoreStdoutFromStartupLog();
    ReleaseEngineAndState();
  } else {
    std::unique_ptr<CWorkspace> workspace = CreateMainWindow(arguments, errorFlag, operatingSystem, app, settings);
    QSplashScreen* splashWindow = splash.get();
    QMainWindow* mainWindow = &MainWindowOf(*workspace);
    QTimer::singleShot(VEXO_SPLASH_MS, splashWindow, &QWidget::close);
    QTimer::singleShot(VEXO_SPLASH_MS, mainWindow, &QWidget::show);
    std::cout << kUnderscores << std::endl;
    std::cout << "Starting..." << std::endl;
    RestoreStdoutFromStartupLog();
    std::cout << "Startup-Time: " << qint64(MP_GetElapsedMs(startMark)) << " ms" << std::endl;

    result = QApplication::exec();

    ReleaseEngineAndState();
  }
  splash.reset();
  GUI::InstallGuiServices(nullptr);
  InstallAppServices(nullptr);
  return result;
}
