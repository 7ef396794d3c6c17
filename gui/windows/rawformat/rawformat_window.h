#pragma once
// The supported camera window: the RAW camera models the program reads,
// grouped by maker, as a page that can be filtered to one maker and written
// to "rawformat.html" in the user folder for the web browser.

#include <QString>
#include <QStringList>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

namespace GUI {
class CComboBox;
}
class QLabel;
class QPushButton;
class QTextBrowser;

// The models of the installed RAW library's list, each the maker, a blank
// and the model, the entries of one maker together.
const QStringList& SupportedCameraList();

class HDRRawformatWindow : public CChildWindow {
  Q_OBJECT

 public:
  // userFolder ends in "/"; empty: the Vexo folder of the home folder.
  explicit HDRRawformatWindow(QWidget* parent, const QString& userFolder = QString());
  ~HDRRawformatWindow() override;

  // The maker of a model: its text before the first blank.
  static QString MakerOf(const QString& model);
  // Fills the model list and the makers (each once, without regard to case,
  // in order of first appearance).
  void appendCameraList();
  // Builds the page for the filter's current item.
  void buildPage();
  QString pageFilePath() const { return m_sUserFolder + QStringLiteral("rawformat.html"); }

  QLabel* m_pProducerLabel = nullptr;
  GUI::CComboBox* m_pProducerComboBox = nullptr;
  QTextBrowser* m_pTextBrowser = nullptr;
  QPushButton* m_pBrowserButton = nullptr;
  QPushButton* m_pCloseButton = nullptr;
  QString m_sHTML;
  int m_iPageWidth = 0;
  int m_iPageHeight = 0;
  QStringList m_lCameras;
  QStringList m_lProducers;

 public Q_SLOTS:
  void browserClicked();
  void confirmClicked();
  void producerSelected(int index);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString m_sUserFolder;
};

// The window's row in the program's table of tool windows.
SToolRow RawformatToolRow();
