#pragma once
// The statistic window: the usage counters as a page, rebuilt at every show.

#include <functional>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public CChildWindow {
  Q_OBJECT

 public:
  // `page` builds the statistic page from the current counters (the main
  // window's statistic object); without one the page stays empty.
  HDRStatisticWindow(QWidget* parent, std::function<QString()> page);
  ~HDRStatisticWindow() override;

  QTextBrowser* m_pTextBrowser = nullptr;
  QPushButton* m_pExitButton = nullptr;

 public Q_SLOTS:
  void exitClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QString()> m_page;
};

// The window's row in the program's table of tool windows.
SToolRow StatisticToolRow();
