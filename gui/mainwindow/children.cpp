#include "mainwindow/children.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

#include "core/buffers.h"
#include "mainwindow/timeline_dock.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

IHDROperatorDock::IHDROperatorDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

void IHDROperatorDock::getOperatorParameters(float* rows) const {
  if (rows) std::memset(rows, 0, sizeof(float) * 11 * 256);
}

IExifDock::IExifDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

void IExifDock::closeEvent(QCloseEvent* event) {
  Q_EMIT closeClicked();
  HDRDockWidget::closeEvent(event);
}

IPresetsDock::IPresetsDock(const QString& title, QWidget* parent)
    : HDRDockWidget(title, parent), m_pNeutral(std::make_unique<CPostProcessing>()) {
  m_pNeutral->SetDisplayName(QStringLiteral("Neutral"));
  m_pSelected = m_pNeutral.get();
  m_previewTimer.setSingleShot(true);
}

IPresetsDock::~IPresetsDock() = default;

void IPresetsDock::updatePreviews(bool onlySelected) {
  stopPreviewTimer();
  if (onlySelected && selectedPreset())
    Q_EMIT updatePostProcessing(selectedPreset(), selectedTile(), false);
  startPreviewTimer(20);
}

ICompareDock::ICompareDock(QWidget* parent) : QDockWidget(parent) {}

void ICompareDock::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}

ITimelineHost::~ITimelineHost() = default;

double IOptionsWindow::getUndoSafetyMemGB() const {
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskSpace(QFile::encodeName(QDir::homePath()).constData(), &total, &free);
  return total > 0.0 ? total / 10.0 : 0.0;
}

ITimelineDock::ITimelineDock(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void ITimelineDock::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}

IChildWindow::IChildWindow(QWidget* parent, const QString& objectName) : GUI::CDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(objectName);
}

IOptionsWindow::IOptionsWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("options_window")) {}

IRawDevelopmentWindow::IRawDevelopmentWindow(QWidget* parent) : IChildWindow(parent, QString()) {}

IBatchWindow::IBatchWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("batch_window")) {}

ICropWindow::ICropWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("crop_window")) {}

SCropResult ICropWindow::ShowCrop(int mode) {
  (void)mode;
  SCropResult result;
  result.bLeftWithoutCrop = Show() != GUI::eACCEPTED;
  return result;
}

IGeometryPainter::IGeometryPainter(QWidget* parent)
    : IChildWindow(parent, QStringLiteral("geometry_painter_window")) {}

IRawModule::IRawModule(QWidget* parent) : IChildWindow(parent, QStringLiteral("raw_adjust_window")) {}

IWelcomeWindow::IWelcomeWindow(QWidget* parent, const QString& welcomeText)
    : IChildWindow(parent, QStringLiteral("m_pWelcomeWindow")), m_strWelcomeText(welcomeText) {}

IUsageStatistic::~IUsageStatistic() = default;
IProgressLink::~IProgressLink() = default;
IProjectFiles::~IProjectFiles() = default;
IDownloads::~IDownloads() = default;
CMainWindowChildren::~CMainWindowChildren() = default;

IHDROperatorDock* CMainWindowChildren::createHDROperatorDock(QWidget* parent, const QString& title) {
  return new IHDROperatorDock(title, parent);
}
IExifDock* CMainWindowChildren::createExifDock(QWidget* parent, const QString& title) {
  return new IExifDock(title, parent);
}
IPresetsDock* CMainWindowChildren::createPresetsDock(QWidget* parent, const QString& title) {
  return new IPresetsDock(title, parent);
}
IPostProcessingDockWidget* CMainWindowChildren::createPostProcessingDock(QWidget* parent,
                                                                        const QString& title) {
  return new HDRPostProcessingDockWidget(title, parent);
}
ICompareDock* CMainWindowChildren::createCompareDock(QWidget* parent) { return new ICompareDock(parent); }
ITimelineDock* CMainWindowChildren::createTimelineDock(QWidget* parent, const QString& title) {
  return new HDRTimelineDockWidget(title, parent);
}
IOptionsWindow* CMainWindowChildren::createOptionsWindow(QWidget* parent) { return new IOptionsWindow(parent); }
IRawDevelopmentWindow* CMainWindowChildren::createRawDevelopmentWindow(QWidget* parent) {
  return new IRawDevelopmentWindow(parent);
}
IBatchWindow* CMainWindowChildren::createBatchWindow(QWidget* parent) { return new IBatchWindow(parent); }
ICropWindow* CMainWindowChildren::createCropWindow(QWidget* parent) { return new ICropWindow(parent); }
IGeometryPainter* CMainWindowChildren::createGeometryPainter(QWidget* parent) {
  return new IGeometryPainter(parent);
}
IRawModule* CMainWindowChildren::createRawModule(QWidget* parent) { return new IRawModule(parent); }
IWelcomeWindow* CMainWindowChildren::createWelcomeWindow(QWidget* parent, const QString& text) {
  return new IWelcomeWindow(parent, text);
}
IChildWindow* CMainWindowChildren::createToolWindow(QWidget* parent, const QString& objectName) {
  return new IChildWindow(parent, objectName);
}
std::unique_ptr<IUsageStatistic> CMainWindowChildren::createStatistic(const QString&) { return nullptr; }
std::unique_ptr<IProgressLink> CMainWindowChildren::createProgress() {
  return std::make_unique<IProgressLink>();
}
std::unique_ptr<IProjectFiles> CMainWindowChildren::createProjectFiles() { return nullptr; }
std::unique_ptr<IDownloads> CMainWindowChildren::createDownloads(QObject*) {
  return std::make_unique<IDownloads>();
}
