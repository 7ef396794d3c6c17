#pragma once
// Base of the program's dialog windows: a fixed-size modal dialog with a
// horizontal main layout and, for the windows that build it, an information
// panel that mirrors the information dock while the dialog is open.

#include <QDialog>
#include <QTextBrowser>

#include "kit/dialog.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A text browser without a context menu.
class _QTextBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class HDRInfoDialog : public GUI::CDialog {
  Q_OBJECT

 public:
  explicit HDRInfoDialog(QWidget* parent);
  ~HDRInfoDialog() override;

  // A dialog without the main layout: it shows and closes as a plain dialog
  // until initLayout gives it the layout.
  struct SBare {};
  HDRInfoDialog(QWidget* parent, SBare);

  void initLayout(Qt::WindowFlags flags, bool modal);
  // Builds the panel at the right end of the main layout; subclasses call it
  // as the last step of their constructor.
  void createInfoPanel();
  void centerOnMainWindow(bool centre);

  QHBoxLayout* m_pMainLayout = nullptr;
  QVBoxLayout* m_pInfoLayout = nullptr;
  QPushButton* m_pInfoButton = nullptr;
  _QTextBrowser* m_pInfoBrowser = nullptr;

 Q_SIGNALS:
  void showInfo(bool shown);

 public Q_SLOTS:
  void done(int result) override;
  void infoButtonClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void moveCentreOnMainWindow();
};
