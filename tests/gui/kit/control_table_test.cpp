// Sections built from control tables: table order is the order of creation,
// of the layout and of the focus chain; rows open and close; a button row
// fills its array (from an offset, wrapping into a second row); texts go
// through the look unless literal; the look's own makers and the entries'
// hooks run, the hooks after the member is filled and the control placed.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <array>

#include "kit/control_table.h"
#include "kit/hdrslider.h"

namespace {

using GUI::EControl;
using GUI::SControlSpec;

GUI::SControlLook UpperCaseLook() {
  GUI::SControlLook look;
  look.text = [](const char* key) { return QString::fromUtf8(key).toUpper(); };
  look.tip = [](const char* key) { return QStringLiteral("tip:") + QString::fromUtf8(key); };
  return look;
}

TEST(ControlTable, RowsOrderTextsAndMembers) {
  QWidget parent;
  auto* column = new QVBoxLayout(&parent);
  QLabel* label = nullptr;
  QCheckBox* check = nullptr;
  QComboBox* combo = nullptr;
  QPushButton* literal = nullptr;
  std::array<QPushButton*, 5> buttons{};
  const std::vector<SControlSpec> table = {
      GUI::RowSpec(),
      {.eKind = EControl::eLabel,
       .pszObjectName = "caption",
       .pszText = "caption",
       .iWidth = 40,
       .target = &label},
      {.eKind = EControl::eCheckBox,
       .pszText = "check",
       .pszTip = "check tip",
       .uFlags = GUI::eCONTROL_CHECKED,
       .target = &check},
      GUI::EndRowSpec(),
      GUI::SpacingSpec(7),
      {.eKind = EControl::eComboBox, .vItems = {{"one", 1}, {}, {"two", 2}}, .iCurrent = 2, .target = &combo},
      {.eKind = EControl::eButton,
       .pszText = "as written",
       .uFlags = GUI::eCONTROL_LITERAL | GUI::eCONTROL_HIDDEN,
       .target = &literal},
      GUI::RowSpec(),
      {.eKind = EControl::eButtonRow,
       .pszTip = "row tip",
       .uFlags = GUI::eCONTROL_CHECKABLE,
       .vItems = {{"a", {}, true}, {"b", {}, false, "own tip"}, {"c"}},
       .iSecondRow = 2,
       .target = GUI::CControlTarget(&buttons, 1)},
  };
  QHBoxLayout* open = GUI::BuildControls(&parent, column, table, UpperCaseLook());

  ASSERT_TRUE(label && check && combo && literal);
  EXPECT_EQ(label->text(), QStringLiteral("CAPTION"));
  EXPECT_EQ(label->objectName(), QStringLiteral("caption"));
  EXPECT_EQ(label->maximumWidth(), 40);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(check->toolTip(), QStringLiteral("tip:check tip"));
  EXPECT_EQ(literal->text(), QStringLiteral("as written"));
  EXPECT_TRUE(literal->isHidden());
  // Entries, the separator between them and the entry chosen at start.
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), QStringLiteral("TWO"));
  EXPECT_EQ(combo->currentData().toInt(), 2);
  EXPECT_EQ(combo->itemText(1), QString());

  // The button row fills from index 1 on and wraps at its third button.
  EXPECT_EQ(buttons[0], nullptr);
  ASSERT_TRUE(buttons[1] && buttons[2] && buttons[3]);
  EXPECT_EQ(buttons[4], nullptr);
  EXPECT_TRUE(buttons[1]->isChecked());
  EXPECT_FALSE(buttons[2]->isChecked());
  EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("tip:row tip"));
  EXPECT_EQ(buttons[2]->toolTip(), QStringLiteral("tip:own tip"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->indexOf(buttons[3]), 0);

  // Column: first row, spacing, combo, button, the two rows of the button row.
  ASSERT_EQ(column->count(), 6);
  auto* first = column->itemAt(0)->layout();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->indexOf(label), 0);
  EXPECT_EQ(first->indexOf(check), 1);
  ASSERT_NE(column->itemAt(1)->spacerItem(), nullptr);
  EXPECT_EQ(column->itemAt(1)->spacerItem()->sizeHint().height(), 7);
  EXPECT_EQ(column->itemAt(2)->widget(), combo);
  EXPECT_EQ(column->itemAt(3)->widget(), literal);
  EXPECT_EQ(column->itemAt(4)->layout()->indexOf(buttons[2]), 1);
  EXPECT_EQ(column->itemAt(5)->layout(), open);

  // Creation order is table order.
  const QList<QWidget*> children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  const QList<QWidget*> expected = {label, check, combo, literal, buttons[1], buttons[2], buttons[3]};
  EXPECT_EQ(children, expected);
}

TEST(ControlTable, NumberBoxesSlidersAndTheLooksMakers) {
  QWidget parent;
  auto* column = new QVBoxLayout(&parent);
  QDoubleSpinBox* box = nullptr;
  QSpinBox* whole = nullptr;
  HDRSlider* slider = nullptr;
  QLabel* custom = nullptr;
  const std::vector<SControlSpec> table = {
      {.eKind = EControl::eDoubleSpinBox,
       .pszUnit = " px",
       .dMin = 0.5,
       .dMax = 9.5,
       .dStep = 0.25,
       .iDecimals = 2,
       .uFlags = GUI::eCONTROL_LITERAL,
       .target = &box},
      {.eKind = EControl::eSpinBox, .dMin = 3, .dMax = 30, .uFlags = GUI::eCONTROL_READ_ONLY, .target = &whole},
      {.eKind = EControl::eSlider,
       .pszText = "level",
       .pszLeft = "low",
       .pszRight = "high",
       .pszUnit = "%",
       .dMin = 0,
       .dMax = 50,
       .dDefault = 20,
       .target = &slider},
      {.eKind = EControl::eCustom,
       .iHeight = 11,
       .target = &custom,
       .fMake = [](QWidget* p) { return new QLabel(QStringLiteral("made"), p); }},
  };
  GUI::SControlLook look = UpperCaseLook();
  int styled = 0;
  look.style = [&styled](const SControlSpec& spec, QWidget*) { styled += spec.eKind == EControl::eSpinBox; };
  GUI::BuildControls(&parent, column, table, look);

  ASSERT_TRUE(box && whole && slider && custom);
  EXPECT_EQ(box->decimals(), 2);
  EXPECT_DOUBLE_EQ(box->minimum(), 0.5);
  EXPECT_DOUBLE_EQ(box->maximum(), 9.5);
  EXPECT_DOUBLE_EQ(box->singleStep(), 0.25);
  EXPECT_EQ(box->suffix(), QStringLiteral(" px"));
  EXPECT_EQ(whole->minimum(), 3);
  EXPECT_EQ(whole->maximum(), 30);
  EXPECT_TRUE(whole->isReadOnly());
  EXPECT_EQ(styled, 1);
  EXPECT_EQ(slider->getName(), QStringLiteral("LEVEL"));
  EXPECT_EQ(slider->getUnit(), QStringLiteral("%"));
  EXPECT_EQ(slider->defaultValue(), 20);
  EXPECT_EQ(custom->text(), QStringLiteral("made"));
  EXPECT_EQ(custom->maximumHeight(), 11);
}

// A hook sees the member already filled; a connection made by Connect is
// made to the slot, once per control.
class CReceiver : public QObject {
 public:
  int clicks = 0;
  QObject* lastSender = nullptr;
  void clicked() {
    ++clicks;
    lastSender = sender();
  }
};

TEST(ControlTable, HooksRunAfterTheMemberIsFilledAndConnectKeepsTheSender) {
  QWidget parent;
  auto* column = new QVBoxLayout(&parent);
  CReceiver receiver;
  QPushButton* button = nullptr;
  bool filledBeforeHook = false;
  GUI::BuildControls(&parent, column,
                     {{.eKind = EControl::eButton,
                       .pszText = "go",
                       .target = &button,
                       .vHooks = {[&](QWidget* w) { filledBeforeHook = button == w; },
                                  GUI::Connect(&QPushButton::clicked, &receiver, &CReceiver::clicked)}}},
                     GUI::SControlLook{});
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(filledBeforeHook);
  EXPECT_EQ(button->text(), QStringLiteral("go"));  // no look: texts as written
  button->click();
  EXPECT_EQ(receiver.clicks, 1);
  EXPECT_EQ(receiver.lastSender, button);
}

}  // namespace
