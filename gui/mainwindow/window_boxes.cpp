// The question boxes the main window and its controllers share.

#include "mainwindow/window_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "kit/prompt.h"
#include "kit/style_manager.h"
#include "windows/options/options_window.h"

QString QuestionSheet(int minWidth) {
  return GUI::ExpandStyleSheet(
      QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                     "QPushButton { min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, "
                     "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
                     "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
                     "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
                     "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                     "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
                     "border: 1px solid #STYLE_MAINCOLOR+3; }")
          .arg(minWidth));
}

int AskChoice(GUI::IPrompt& prompt, QWidget* owner, const QString& text, const QString& informative,
              const QStringList& choices, int minWidth, int leftOfCentre, int greenChoice) {
  QMessageBox box;
  box.setIcon(QMessageBox::Question);
  box.setText(text);
  box.setInformativeText(informative);
  box.setStyleSheet(QuestionSheet(minWidth));
  QList<QAbstractButton*> buttons;
  for (int i = 0; i < choices.size(); ++i) {
    QPushButton* b = box.addButton(choices[i], QMessageBox::ActionRole);
    if (i == greenChoice) GUI::StyleManager().setGreenButtonStyleSheet(b);
    buttons << b;
  }
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
  GUI::StyleManager().setRedButtonStyleSheet(cancel);
  const QRect g = owner->geometry();
  box.move(g.left() + g.width() / 2 - leftOfCentre, g.top() + g.height() / 2 - 50);
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pParent = owner;
  p.strTitle = text;
  p.strText = informative;
  p.pDialog = &box;
  prompt.ask(p);
  return int(buttons.indexOf(box.clickedButton()));
}
