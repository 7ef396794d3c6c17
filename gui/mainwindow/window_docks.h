#pragma once
// CWindowDocks: the main window's docks and its preview. It builds them on
// the window (the stages' docks through the children factory), connects each
// one's signals to the stage that owns what it shows, and draws them again
// when the style changes.

#include <QMetaObject>
#include <QString>

class CMainWindowChildren;
class CPostProcessingStage;
class CStartPageController;
class CWorkSession;
class IControllerHost;
class IDisplayStage;
class IPreviewOwner;
class ISeriesEdits;
class ISeriesOperations;
class IToolWindowRuns;
class QMainWindow;
struct SWindowActions;
struct SWindowViews;
namespace GUI {
struct SGuiServices;
}  // namespace GUI

class CWindowDocks {
 public:
  // What the docks are built on and their signals reach.
  struct SParts {
    QMainWindow& window;
    CMainWindowChildren& children;
    IControllerHost& host;
    CWorkSession& session;
    IDisplayStage& display;
    CPostProcessingStage& postProcessing;
    ISeriesOperations& series;
    ISeriesEdits& edits;
    IToolWindowRuns& toolRuns;
    CStartPageController& startPage;
    IPreviewOwner& previewOwner;
    GUI::SGuiServices& gui;
    SWindowViews& views;
    const SWindowActions& actions;
    QString userFolder;
  };
  explicit CWindowDocks(const SParts& parts) : m_p(parts) {}
  ~CWindowDocks();
  CWindowDocks(const CWindowDocks&) = delete;
  CWindowDocks& operator=(const CWindowDocks&) = delete;

  // The docks, the start screen and the RAW development window, each built
  // under its step of the start; the docks start hidden.
  void createDocks();
  // The preview in the window's centre, hidden until a photo is open.
  void createPreview();

 private:
  SParts m_p;
  QMetaObject::Connection m_styleChanged;
};
