#pragma once
// The histogram and information docks' interfaces: the calls the
// processing stages make, every one pure; the docks of this folder
// implement them.

#include <QPixmap>
#include <QSize>
#include <QString>

#include "kit/dockwidget.h"
#include "kit/gui_services.h"

// The channels the histogram dock's switches ask for.
struct SHistogramChannels {
  bool luminance = false;
  bool red = false;
  bool green = false;
  bool blue = false;
  bool cumulative = false;
};

class IHistogramDock : public HDRDockWidget {
 public:
  IHistogramDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~IHistogramDock() override;
  // The picture size: (S + 248) x (3 S / 4 + 150), S = 80, 150 or 250 by screen class.
  static QSize HistogramSize();
  virtual void setHistogramPixmap(const QPixmap& pixmap) = 0;
  // The size the histogram label has now (the picture is rendered to it).
  virtual QSize shownHistogramSize() const = 0;
  virtual SHistogramChannels channels() const = 0;
};

// The information dock: the program's HTML texts (IInfoDockLink) in a dock
// whose size follows its place while locked.
class IInfoDock : public HDRDockWidget, public GUI::IInfoDockLink {
 public:
  IInfoDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  ~IInfoDock() override;
  virtual void setSizeLocked(bool locked) = 0;
};
