#pragma once
// The question boxes the main window and its controllers share: a box of
// choice buttons with a last "Abbrechen" button, and its style sheet.

#include <QString>
#include <QStringList>

class QWidget;
namespace GUI {
class IPrompt;
}

// The key of the remembered dialog folder.
inline const QString kLastDialogKey = QStringLiteral("lastDialogPath");

// The question boxes' style sheet with its button width.
QString QuestionSheet(int minWidth);

// A question box with choice buttons and a last "Abbrechen" button, run
// through the prompt and placed leftOfCentre left of the owner's centre: the
// index of the chosen button, -1 for cancel or close.
int AskChoice(GUI::IPrompt& prompt, QWidget* owner, const QString& text, const QString& informative,
              const QStringList& choices, int minWidth, int leftOfCentre, int greenChoice = -1);
