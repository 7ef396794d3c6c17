#pragma once
// Base of the main window's docks: left or right only, movable and floatable
// but not closable, a fixed width by screen class, and a vertical scroll area
// for the content. The active dock frames its title and hands its information
// text to the information dock.

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget {
  Q_OBJECT

 public:
  HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~HDRDockWidget() override;

  // Writes the dock's information text (HTML) into text; docks without one
  // leave text unchanged.
  virtual void dockTitle(QString& text) = 0;

  void setActiveTitle(bool active);

  // extra + 282 with extra 250 (large), 150 (medium), 80 (small)
  static int DockWidth();

  QString m_strTitle;
  QWidget* m_pContentWidget = nullptr;
  QScrollArea* m_pScrollArea = nullptr;
  QVBoxLayout* m_pContentLayout = nullptr;
  QVBoxLayout* m_pSpareLayout = nullptr;
};
