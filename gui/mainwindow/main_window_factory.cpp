#include "mainwindow/main_window_factory.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "instance/hdr_application.h"
#include "instance/single_instance.h"
#include "mainwindow/create_main_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/workspace.h"

namespace {

// Hands the second starts' lists kept since the program started to the
// window once it is on the screen (its own start paths are open by then),
// so a question they bring comes over the window, not the splash.
class CReleaseOnShow final : public QObject {
 public:
  CReleaseOnShow(QWidget& window, CSingleInstance& instance) : QObject(&window), m_instance(&instance) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      QPointer<CSingleInstance> instance = m_instance;
      QTimer::singleShot(0, watched, [instance] {
        if (instance) instance->releaseMessages();
      });
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<CSingleInstance> m_instance;
};

}  // namespace

std::unique_ptr<CWorkspace> CreateMainWindow(const QStringList& arguments, int errorFlag,
                                             const QString& operatingSystem, HDRApplication& application,
                                             COptionsStore& settings) {
  // The window reads the OpenCL state and the system label from the engine
  // and the start-up log itself.
  (void)errorFlag;
  (void)operatingSystem;
  std::unique_ptr<CWorkspace> workspace = GUI::CreateVexoWorkspace(arguments, settings);
  HDRMainWindow& window = workspace->window();
  // A second start's paths arrive as a list; those that came while the
  // window was built follow once it shows.
  QObject::connect(&application, &HDRApplication::argumentsAvailable, &window, &HDRMainWindow::receiveMessages);
  new CReleaseOnShow(window, application.instance());
  return workspace;
}

QMainWindow& MainWindowOf(CWorkspace& workspace) { return workspace.window(); }
