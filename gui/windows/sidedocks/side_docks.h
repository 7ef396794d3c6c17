#pragma once
// The histogram dock with its clickable picture label, and the information
// dock that shows HTML help texts (the main window has two: the dock proper
// and the start dock without title bar).

#include <QLabel>

#include "kit/dockwidget.h"
#include "kit/gui_services.h"
#include "windows/sidedocks/sidedocks.h"

class QCheckBox;
class QTextBrowser;

// A label that reports clicks.
class _QLabel : public QLabel {
  Q_OBJECT
 public:
  explicit _QLabel(QWidget* parent);
 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public IHistogramDock {
  Q_OBJECT
 public:
  HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  void dockTitle(QString&) override {}
  void setHistogramPixmap(const QPixmap& pixmap) override;
  QSize shownHistogramSize() const override;
  SHistogramChannels channels() const override;

  QCheckBox* m_pLuminanceCheckBox = nullptr;
  QCheckBox* m_pRedCheckBox = nullptr;
  QCheckBox* m_pGreenCheckBox = nullptr;
  QCheckBox* m_pBlueCheckBox = nullptr;
  QCheckBox* m_pCumulativeCheckBox = nullptr;
  _QLabel* m_pHistogramLabel = nullptr;

 Q_SIGNALS:
  void updateHistogram();
  void showHistogram();
  void closeClicked();

 public Q_SLOTS:
  void checkBoxToggled();
  void labelClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class HDRInfoDockWidget : public IInfoDock {
  Q_OBJECT
 public:
  HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  void dockTitle(QString&) override {}

  void setInfoText(const QString& html) override;
  QString infoHtml() const override;
  void hideInfoDock() override { hide(); }
  void setSizeLocked(bool locked) override;
  void setCenteredContentMode(bool centred) { m_bCenteredContent = centred; }
  QSize sizeHint() const override { return QSize(1, 1); }

  QTextBrowser* m_pTextBrowser = nullptr;
  QString m_strInfoText;
  QString m_strSavedInfoText;
  bool m_bSizeLocked = false;
  bool m_bCenteredContent = false;

 Q_SIGNALS:
  void closeClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applySizeRule();
  void centreContent();
};
