#pragma once
// The push button of the whole GUI with its variants, the exclusive button
// group and the hide capsule (a stack that shows one of several buttons).

#include <QColor>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QStackedWidget>

#include <cstdio>

#include "kit/opacity.h"

namespace GUI {

class CPushButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CPushButton(QWidget* parent, bool wheelWhenDisabled = false);
  CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled = false);
  CPushButton(const QIcon& icon, const QString& text, QWidget* parent, bool wheelWhenDisabled = false);
  ~CPushButton() override;

  void SetChecked(bool checked, bool silent);
  void ShowBorder(bool on);
  void SetBorderColor(const QColor& colour) { m_BorderColor = colour; }
  // The program's green sheet (plain buttons) or the tinted sheet (check
  // buttons); applied again on every show and enable change.
  void SetGreenStyle();
  void SetIndex(int index) { m_iIndex = index; }
  int Index() const { return m_iIndex; }
  void AdjustText();
  void SetToolTipsAllowed(bool allowed) { m_bToolTipsAllowed = allowed; }
  void SetAdjustText(bool adjust) { m_bAdjustText = adjust; }

 Q_SIGNALS:
  void SigEnter();
  void SigLeave();

 protected:
  bool event(QEvent* e) override;

 private:
  void Init();

  bool m_bWheelWhenDisabled = false;
  bool m_bToolTipsAllowed = true;
  bool m_bAdjustText = true;
  QColor m_BorderColor{Qt::red};
  QString m_strTextPrefix{QStringLiteral("  ")};
  int m_iIndex = -1;
  bool m_bGreenStyle = false;
};

class COpacityPushButton : public COpacityBase<CPushButton> {
  Q_OBJECT
 public:
  explicit COpacityPushButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class CContextMenuPushButton : public CPushButton {
  Q_OBJECT
 public:
  explicit CContextMenuPushButton(QWidget* parent);
  void SetContextId(int id) { m_iContextId = id; }
  void SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

 Q_SIGNALS:
  void SigContextMenu(int id, QPoint globalPos);

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  int m_iContextId = -1;
  bool m_bCheckedOnly = false;
};

class CButtonGroup : public QObject {
  Q_OBJECT
 public:
  explicit CButtonGroup(QObject* parent = nullptr, bool allowNone = false);

  // Appends a button with its identifier and connects its clicks.
  void AddButton(CPushButton* button, int id);
  void SetAllowNone(bool allowNone) { m_bAllowNone = allowNone; }
  void SetEnabled(bool enabled);
  void CheckButtonAt(int index);
  int IndexOfId(int id) const;
  void SetCheckedButton(int id, bool silent);

 Q_SIGNALS:
  void SigButtonPressed(int id);

 public Q_SLOTS:
  void OnButtonClicked();

 private:
  bool m_bAllowNone;
  QList<QPair<CPushButton*, int>> m_Buttons;
};

// Page 0 of the stack is an empty placeholder; item i sits on page i + 1.
template <class T>
class CHideCapsuleBase : public QStackedWidget {
 public:
  explicit CHideCapsuleBase(QWidget* parent) : QStackedWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
  }

  virtual void SetItemEnabled(int index, bool enabled) = 0;
  virtual bool IsItemEnabled(int index) const = 0;

  T* GetObject(int index) const {
    if (index < 0 || index >= m_Items.size()) {
      std::puts("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
      std::fflush(stdout);
      return nullptr;
    }
    return m_Items[index];
  }

  int AddObject(T* item) {
    if (!item) return -1;
    const int existing = int(m_Items.indexOf(item));
    if (existing >= 0) return existing;
    if (count() == 0) {
      QWidget* placeholder = new QWidget(this);
      placeholder->setAttribute(Qt::WA_NoSystemBackground);
      placeholder->setAttribute(Qt::WA_TranslucentBackground);
      placeholder->setSizePolicy(item->sizePolicy());
      placeholder->setMinimumSize(item->minimumSize());
      placeholder->setMaximumSize(item->maximumSize());
      placeholder->show();
      addWidget(placeholder);
      setSizePolicy(item->sizePolicy());
      setMinimumSize(item->minimumSize());
      setMaximumSize(item->maximumSize());
    }
    m_Items.append(item);
    item->show();
    addWidget(item);
    return int(m_Items.size()) - 1;
  }

  int ItemCount() const { return int(m_Items.size()); }

  void SetCurrentPage(int index) {
    for (int i = 0; i < m_Items.size(); ++i) {
      const bool wanted = (i == index);
      if (IsItemEnabled(i) != wanted) SetItemEnabled(i, wanted);
    }
    const int page = (index >= 0 && index < m_Items.size()) ? index + 1 : 0;
    if (currentIndex() != page && page >= 0 && page < count()) setCurrentIndex(page);
  }

 protected:
  QList<T*> m_Items;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
  Q_OBJECT
 public:
  explicit CPushButtonHideCapsule(QWidget* parent);
  void SetItemEnabled(int index, bool enabled) override;
  bool IsItemEnabled(int index) const override;
};

}  // namespace GUI
