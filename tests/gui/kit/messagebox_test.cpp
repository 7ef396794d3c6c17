#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/kit_links.h"
#include "kit/messagebox.h"
#include "kit_test_support.h"

using kittest::ScopedEngine;
using kittest::WhenModal;

namespace {

class FakeOptions : public GUI::IOptionsLink {
 public:
  bool query = true, info = true;
  bool isSecurityQueryChecked() const override { return query; }
  bool isInformationChecked() const override { return info; }
};

QPushButton* ButtonWithText(QWidget* box, const QString& text) {
  for (QPushButton* b : box->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Answers the next box by clicking the button with the given text.
void ClickWhenModal(const QString& text) {
  WhenModal([text](QWidget* box) {
    if (QPushButton* b = ButtonWithText(box, text)) b->click();
  });
}

}  // namespace

TEST(MessageBox, OneButtonNoticeWhenTheYesTextIsEmpty) {
  HDRMessageBox box(nullptr, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("text"), QString(),
                    QStringLiteral("Ok"));
  EXPECT_EQ(box.buttons().size(), 1);
  EXPECT_EQ(box.m_pAcceptButton, nullptr);
  EXPECT_EQ(box.defaultButton(), box.m_pRejectButton);
  EXPECT_EQ(box.windowFlags() & Qt::WindowFlags(0x103), Qt::WindowFlags(0x103));
  EXPECT_EQ(box.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
  ClickWhenModal(QStringLiteral("Ok"));
  box.exec();
  EXPECT_FALSE(box.isAccepted());

  HDRMessageBox two(nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("q"), QStringLiteral("Ja"),
                    QStringLiteral("Nein"));
  EXPECT_EQ(two.buttons().size(), 2);
  two.setAcceptDefault();
  EXPECT_EQ(two.defaultButton(), two.m_pAcceptButton);
}

TEST(MessageBox, SecurityQueryWithoutAskAnswersYesWithoutReadingOptions) {
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", false, true));
}

TEST(MessageBox, SuppressedQueryAnswersYesOnlyWhenAllowed) {
  FakeOptions options;
  options.query = false;
  GUI::SetOptionsLink(&options);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::SecurityQuery() -> Security query suppressed.\n");
  ClickWhenModal(QStringLiteral("Nein"));
  EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
  options.query = true;
  ClickWhenModal(QStringLiteral("Ja"));
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  GUI::SetOptionsLink(nullptr);
}

// Without an options window the query is shown (it used to read the missing
// window's check box).
TEST(MessageBox, MissingOptionsWindowShowsEveryQueryAndNotice) {
  GUI::SetOptionsLink(nullptr);
  bool shown = false;
  WhenModal([&shown](QWidget* box) {
    shown = true;
    ButtonWithText(box, QStringLiteral("Ja"))->click();
  });
  EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, true));
  EXPECT_TRUE(shown);
  shown = false;
  WhenModal([&shown](QWidget* box) {
    shown = true;
    ButtonWithText(box, QStringLiteral("Ok"))->click();
  });
  GUI::Information(nullptr, "t", "info", "Ok", true, true);
  EXPECT_TRUE(shown);
}

TEST(MessageBox, EnterEscAndCloseAnswerNo) {
  WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
  WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
  WhenModal([](QWidget* box) { box->close(); });
  EXPECT_FALSE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
}

TEST(MessageBox, ButtonSizesFollowTheScreenClass) {
  struct Case {
    int w, h;
    QSize minimum;
    const char* sheet;
  } cases[] = {{3840, 2160, {110, 30}, "QPushButton{min-width:110px; min-height: 30px}"},
               {2560, 1440, {80, 20}, "QPushButton{min-width:80px; min-height: 20px}"},
               {1920, 1080, {80, 20}, "QPushButton{min-width:80px; min-height: 20px}"}};
  for (const Case& c : cases) {
    ScopedEngine screen(c.w, c.h);
    QSize seen;
    QString sheet;
    WhenModal([&](QWidget* box) {
      QPushButton* yes = ButtonWithText(box, QStringLiteral("Ja"));
      seen = yes->size();
      sheet = box->styleSheet();
      yes->click();
    });
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "t", "q", "Ja", "Nein", true, false));
    EXPECT_GE(seen.width(), c.minimum.width());
    EXPECT_GE(seen.height(), c.minimum.height());
    EXPECT_EQ(sheet, QLatin1String(c.sheet));
  }
}

TEST(MessageBox, NoticesAndErrors) {
  FakeOptions options;
  options.info = false;
  GUI::SetOptionsLink(&options);
  testing::internal::CaptureStdout();
  GUI::Information(nullptr, "t", "info", "Ok", true, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::Information() -> Information suppressed.\n");
  GUI::Information(nullptr, "t", "info", "Ok", false, false);  // not shown at all
  GUI::ErrorMessage(nullptr, "t", "error", "Ok", false);
  GUI::SetOptionsLink(nullptr);

  ScopedEngine screen(3840, 2160);
  QString title, text, sheet;
  WhenModal([&](QWidget* w) {
    QMessageBox* box = qobject_cast<QMessageBox*>(w);
    title = box->windowTitle();
    text = box->text();
    sheet = box->styleSheet();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 1);
    ButtonWithText(w, QStringLiteral("Ok"))->click();
  });
  GUI::ShowSystemError(std::runtime_error("disk full"));
  EXPECT_EQ(title, QStringLiteral("Critical Error"));
  EXPECT_EQ(text, QStringLiteral("A system error has occurred: disk full"));
  EXPECT_EQ(sheet, QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
}

TEST(MessageBox, GetTextReturnsTheTextOnlyWhenAccepted) {
  WhenModal([](QWidget* w) {
    QInputDialog* d = qobject_cast<QInputDialog*>(w);
    EXPECT_EQ(d->labelText(), QStringLiteral("Name:") + QString(50, QLatin1Char(' ')));
    EXPECT_EQ(d->textValue(), QStringLiteral("preset"));
    EXPECT_EQ(d->okButtonText(), QStringLiteral("Ok"));
    EXPECT_EQ(d->styleSheet(),
              QStringLiteral("QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};"));
    d->setTextValue(QStringLiteral("renamed"));
    d->accept();
  });
  EXPECT_EQ(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen"), QStringLiteral("renamed"));
  WhenModal([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
  EXPECT_TRUE(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen").isEmpty());
  WhenModal([](QWidget* w) {
    QInputDialog* d = qobject_cast<QInputDialog*>(w);
    d->setTextValue(QString());
    d->accept();
  });
  EXPECT_TRUE(GUI::GetText(nullptr, "t", "Name:", "preset", "Ok", "Abbrechen").isEmpty());
}
