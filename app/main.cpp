// Program entry: starts the engine, shows the main window, runs the event
// loop and releases the engine afterwards.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QScreen>
#include <QThread>

#include "startup/engine_startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vexo"));

  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry()
                                                     : QRect(0, 0, 1920, 1080);
  StartEngine(QDir::currentPath(), QThread::idealThreadCount(), screen.width(), screen.height());
  StartOpenCL(QCoreApplication::applicationDirPath());

  int result = 0;
  {
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vexo"));
    window.resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    window.show();
    result = QApplication::exec();
  }
  StopEngine();
  return result;
}
