#pragma once
// Modal questions, notices, error reports and text input of the program.
// The free functions ask through the prompt of the service context, whose
// program form shows the two box classes below.

#include <QInputDialog>
#include <QMessageBox>

#include <exception>

class QPushButton;

// A message box with at most two caller-named buttons: the yes button (absent
// for an empty yes text) and the no button, which is always there and is the
// default.
class HDRMessageBox : public QMessageBox {
 public:
  HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                const QString& yesText, const QString& noText);
  ~HDRMessageBox() override;

  void setAcceptDefault();
  // True when the yes button closed the box.
  bool isAccepted() const;

  QPushButton* m_pAcceptButton = nullptr;
  QPushButton* m_pRejectButton = nullptr;
};

class HDRInputDialog : public QInputDialog {
 public:
  HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                 const QString& okText, const QString& cancelText);
  ~HDRInputDialog() override;
};

namespace GUI {

void ErrorMessage(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                  bool show);
void ShowSystemError(const std::exception& e);
// Confirmation; true for yes. Answered yes without a box when ask is false, or
// when allowSuppress is set and the options switch the queries off.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool allowSuppress);
void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool allowSuppress);
// The entered text, or an empty string when cancelled.
QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                const QString& okText, const QString& cancelText);

}  // namespace GUI
