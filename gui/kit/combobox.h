#pragma once
// The drop-down list and the text field of the whole GUI.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

class QLabel;
class QToolButton;

namespace GUI {

class CComboBox : public QComboBox {
  Q_OBJECT
 public:
  CComboBox(QWidget* parent, bool highlightCurrent);

  void SetCurrentIndex(int index, bool silent);
  void SetItemEnabled(int index, bool enabled);
  void UpdateItemFonts();
  void SetArrowKeysAllowed(bool allowed) { m_bArrowKeysAllowed = allowed; }
  void SetWidenToHint(bool widen) { m_bWidenToHint = widen; }
  void SetUserIndex(int index) { m_iUserIndex = index; }
  int UserIndex() const { return m_iUserIndex; }
  bool IsListOpen() const { return m_bListOpen; }

  void showPopup() override;
  void hidePopup() override;

 Q_SIGNALS:
  void SigListClosed();
  void SigContextMenu(int row, QPoint globalPos);

 public Q_SLOTS:
  void OnCurrentIndexChanged(int index);
  void OnContextMenu(const QPoint& pos);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool CheckKeyEvent(QKeyEvent* e);
  // Connects the list's right click and context menu to this box.
  void HookListView();

  bool m_bHighlightCurrent;
  // The list view HookListView connected: the list is made on first use, as
  // most boxes (hundreds in the operator dock) are never opened.
  QPointer<QAbstractItemView> m_pHookedView;
  bool m_bArrowKeysAllowed = true;
  bool m_bListOpen = false;
  bool m_bWidenToHint = false;
  int m_iUserIndex = -2147483647 - 1;
};

class CLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  enum EOption { eCLEAR_BUTTON = 0x1 };

  CLineEdit(int options, const QString& iconName, QWidget* parent);

  QToolButton* ClearButton() const { return m_pClearButton; }
  QLabel* IconLabel() const { return m_pIconLabel; }

 Q_SIGNALS:
  void SigEditingFinished();

 public Q_SLOTS:
  void OnEditingFinished();
  void OnClearBtn();
  void OnUpdateClearBtn(const QString& text);

 protected:
  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void CreateClearButton();
  void UpdateLayout();

  bool m_bFocusLost = false;
  int m_iOptions;
  QString m_strIconName;
  QToolButton* m_pClearButton = nullptr;
  QLabel* m_pIconLabel = nullptr;
};

}  // namespace GUI
