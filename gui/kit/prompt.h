#pragma once
// The one way the program asks the user: every message box, question, text
// input, file dialog and modal window run goes through the prompt of the
// service context (gui_services.h). The program's prompt shows the dialogs;
// a scripted prompt answers from a queue (tests, and the batch window when
// it answers for the user).

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace GUI {

enum class EPromptKind {
  eError,        // critical notice with one button
  eInformation,  // notice with one button
  eQuestion,     // yes or no; the no button is the default
  eTextInput,    // one line of text
  eOpenFile,     // an existing file
  eSaveFile,     // a file name to write
  eFolder,       // an existing folder
  eModalWindow,  // one of the program's own windows, run modally
};

struct SPrompt {
  EPromptKind eKind = EPromptKind::eInformation;
  QWidget* pParent = nullptr;
  QString strTitle;
  QString strText;              // the message; the label of a text input
  QString strAccept;            // yes or OK button (empty for notices)
  QString strReject;            // no, notice or cancel button
  QString strValue;             // preset text; start folder or proposed file name
  QString strFilters;           // file dialogs: filters separated by ";;"
  QString strSelectedFilter;    // file dialogs: the filter shown first
  bool bAcceptDefault = false;  // questions: the yes button is the default
  // Save dialogs: a name whose ending no filter lists is refused in the
  // dialog (for files written by their ending, such as results).
  bool bKnownEndingsOnly = false;
  QDialog* pDialog = nullptr;  // eModalWindow: the window to run
};

struct SPromptAnswer {
  bool bAccepted = false;           // yes, OK, a file or folder chosen, a window accepted
  QString strText;                  // the entered text or the chosen path
  QString strFilter;                // the filter chosen in a file dialog
  int iResult = QDialog::Rejected;  // eModalWindow: the window's result code
};

class IPrompt {
 public:
  virtual ~IPrompt();
  virtual SPromptAnswer ask(const SPrompt& prompt) = 0;
};

// The program's prompt: the kit's message boxes, text input and the file
// dialogs, run modally.
class CDialogPrompt : public IPrompt {
 public:
  SPromptAnswer ask(const SPrompt& prompt) override;

  // The dialog ask() runs for a prompt, built but not run (null for a
  // modal window, which is the caller's own).
  static std::unique_ptr<QDialog> createDialog(const SPrompt& prompt);
  // The answer a closed dialog from createDialog gives.
  static SPromptAnswer answerOf(const SPrompt& prompt, const QDialog& dialog);
};

// Answers prompts from a queue and records each prompt it was asked.
class CScriptedPrompt : public IPrompt {
 public:
  // The answer of the next prompt.
  void queue(const SPromptAnswer& answer);
  void queueYes();                      // also OK and a notice's button
  void queueNo();                       // also cancel and closing the box
  void queueText(const QString& text);  // an entered text or a chosen path
  // The next prompt is a modal window: it is shown, `whileShown` runs on it,
  // and a window still open then ends with `result`.
  void queueWindow(std::function<void(QDialog&)> whileShown, int result = QDialog::Accepted);

  SPromptAnswer ask(const SPrompt& prompt) override;

  // Every prompt asked so far, in order.
  const std::vector<SPrompt>& asked() const { return m_asked; }
  // Answers still queued.
  size_t pending() const { return m_queue.size(); }

  // Called for a prompt without a queued answer, which then gets the answer
  // of closing it (no, empty, a rejected window that is never shown).
  std::function<void(const SPrompt&)> onUnscripted;

 private:
  struct SScripted {
    SPromptAnswer answer;
    std::function<void(QDialog&)> whileShown;
  };
  std::deque<SScripted> m_queue;
  std::vector<SPrompt> m_asked;
};

// The name a save dialog hands back for what the user typed: a name without
// an ending takes the first ending of the chosen filter ("name" under
// "TIFF 16-Bit (*.tiff)" becomes "name.tiff"). `known` (when given) tells
// whether the name's ending is one that some filter lists, case ignored; a
// filter matching every name ("*" or "*.*") knows every ending. Filters are
// separated by ";;" as in SPrompt.
QString SaveNameWithEnding(const QString& name, const QString& selectedFilter, const QString& filters,
                           bool* known = nullptr);

// True for a folder a file dialog may show: an existing folder the user can
// read and enter, on an ordinary file system. The kernel's and the devices'
// file systems (/proc, /sys, /dev and their kind) are not: a dialog reads
// files to tell their type, and reading theirs may block for good.
bool IsOrdinaryFolder(const QString& folder);
// True when the path, or the nearest folder above it that exists, lies on
// one of those file systems; a folder no dialog is to remember.
bool OnSpecialFileSystem(const QString& path);
// Where a file dialog starts for `wanted`, a folder or a file in one (as
// SPrompt::strValue holds it): `wanted` when its folder is ordinary and the
// file, where it exists, is a regular one; else the home folder. Clears the
// toolkit's own memory of the dialogs' last folder first when it names a
// folder no dialog may show, since a dialog reads it as it is built.
QString DialogStart(const QString& wanted);

// "eQuestion" and the like, for messages.
const char* PromptKindName(EPromptKind kind);

}  // namespace GUI
