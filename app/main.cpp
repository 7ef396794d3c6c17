// Program entry: starts the engine, creates the service contexts of the app
// and GUI layers, shows the main window, runs the event loop and releases
// the engine afterwards.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QScreen>
#include <QThread>

#include "kit/gui_services.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vexo"));

  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry()
                                                     : QRect(0, 0, 1920, 1080);
  StartEngine(QDir::currentPath(), QThread::idealThreadCount(), screen.width(), screen.height());
  StartOpenCL(QCoreApplication::applicationDirPath());

  // The composition root: each window and dock fills in its service when it
  // is built; until then a service reads as on a freshly started program.
  SAppServices appServices;
  GUI::SGuiServices guiServices;
  InstallAppServices(&appServices);
  GUI::InstallGuiServices(&guiServices);

  int result = 0;
  {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vexo"));
    window.resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    window.show();
    result = QApplication::exec();
  }
  GUI::InstallGuiServices(nullptr);
  InstallAppServices(nullptr);
  StopEngine();
  return result;
}
