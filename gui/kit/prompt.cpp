#include "kit/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStorageInfo>
#include <QUrl>

#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/screen.h"

namespace GUI {
namespace {

// Button sheets of the boxes: {not large, large}.
constexpr const char* kNoticeSheet[2] = {"QPushButton{min-width:50px; min-height: 20px}",
                                         "QPushButton{min-width:80px; min-height: 30px}"};
constexpr const char* kQuerySheet[2] = {"QPushButton{min-width:80px; min-height: 20px}",
                                        "QPushButton{min-width:110px; min-height: 30px}"};
constexpr const char* kInputSheet[2] = {
    "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};",
    "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"};

QString ForScreen(const char* const (&sheets)[2]) { return QLatin1String(sheets[IsLargeScreen() ? 1 : 0]); }

std::unique_ptr<QDialog> MessageBox(const SPrompt& p, QMessageBox::Icon icon, const QString& yesText,
                                    const char* const (&sheets)[2]) {
  auto box = std::make_unique<HDRMessageBox>(p.pParent, icon, p.strTitle, p.strText, yesText, p.strReject);
  box->setStyleSheet(ForScreen(sheets));
  if (p.bAcceptDefault) box->setAcceptDefault();
  return box;
}

// The patterns of one filter: "TIFF 16-Bit (*.tiff)" gives "*.tiff".
QStringList PatternsOf(const QString& filter) {
  const int open = filter.lastIndexOf(QLatin1Char('('));
  const int close = filter.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open) return {};
  return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A save dialog that checks the name it will write: a name without an
// ending takes the chosen filter's ending first, and only then is it tested
// for existence, so the file asked about is the file written. An existing
// file is replaced only after the user's yes; on no, and on an ending the
// dialog refuses, the dialog stays open with the name, so whatever the user
// is saving is not lost.
class CSaveFileDialog : public QFileDialog {
 public:
  CSaveFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                  bool knownEndingsOnly)
      : QFileDialog(parent, caption, folder, filters), m_bKnownEndingsOnly(knownEndingsOnly) {
    // The platform's dialog would test the name as typed, and so would the
    // widget dialog's own question: the check below replaces both.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
  }
  // The name the accepted dialog chose, its ending completed.
  const QString& chosen() const { return m_strChosen; }

  void accept() override {
    m_strChosen.clear();
    const QStringList typed = selectedFiles();
    if (typed.isEmpty() || QFileInfo(typed.constFirst()).isDir()) {
      QFileDialog::accept();  // enters the folder
      return;
    }
    bool known = true;
    const QString name = SaveNameWithEnding(typed.constFirst(), selectedNameFilter(),
                                            nameFilters().join(QStringLiteral(";;")), &known);
    if (!known && m_bKnownEndingsOnly) {
      SPrompt refusal;
      refusal.eKind = EPromptKind::eInformation;
      refusal.pParent = this;
      refusal.strTitle = QCoreApplication::translate("GUI::CDialogPrompt", "Warnung");
      refusal.strText = QCoreApplication::translate("GUI::CDialogPrompt",
                                                    "Die Dateiendung \"%1\" ist unbekannt. Bitte wählen Sie einen "
                                                    "Dateityp oder eine seiner Endungen.")
                            .arg(QFileInfo(typed.constFirst()).suffix());
      refusal.strReject = QCoreApplication::translate("GUI::CDialogPrompt", "Ok");
      GuiServices().prompt().ask(refusal);
      return;
    }
    const QFileInfo target(name);
    if (target.isDir()) {
      setDirectory(target.absoluteFilePath());
      return;
    }
    if (target.exists() || target.isSymLink()) {
      SPrompt question;
      question.eKind = EPromptKind::eQuestion;
      question.pParent = this;
      question.strTitle = windowTitle();
      question.strText =
          QCoreApplication::translate("GUI::CDialogPrompt",
                                      "Die Datei \"%1\" ist bereits vorhanden.\nMöchten Sie sie ersetzen?")
              .arg(target.fileName());
      question.strAccept = QCoreApplication::translate("GUI::CDialogPrompt", "Ja");
      question.strReject = QCoreApplication::translate("GUI::CDialogPrompt", "Nein");
      if (!GuiServices().prompt().ask(question).bAccepted) return;
    }
    m_strChosen = name;
    if (name != typed.constFirst()) selectFile(name);
    QFileDialog::accept();
  }

 private:
  bool m_bKnownEndingsOnly;
  QString m_strChosen;
};

// File systems whose files are the kernel's or the devices' (a read may
// block or never end), and the folders they stand at where a container
// mounts them as plain memory file systems.
constexpr const char* kSpecialFileSystems[] = {
    "proc",   "sysfs", "devtmpfs", "devpts",   "debugfs", "tracefs", "securityfs", "cgroup",      "cgroup2",
    "pstore", "bpf",   "configfs", "efivarfs", "mqueue",  "fusectl", "hugetlbfs",  "binfmt_misc", "nsfs"};
constexpr const char* kSpecialFolders[] = {"/proc", "/sys", "/dev"};

bool UnderSpecialFolder(const QString& canonical) {
  for (const char* folder : kSpecialFolders) {
    const QLatin1String f(folder);
    if (canonical == f || canonical.startsWith(f + QLatin1Char('/'))) return true;
  }
  return false;
}

// Qt's widget dialogs keep their last folder in the toolkit's own settings
// ("FileDialog/lastVisited") and change to it while they are built, before
// the folder they are given.
void ForgetUnordinaryToolkitFolder() {
  QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
  const QString key = QStringLiteral("FileDialog/lastVisited");
  if (!toolkit.contains(key)) return;
  const QUrl last = toolkit.value(key).toUrl();
  if (last.isEmpty() || (last.isLocalFile() && IsOrdinaryFolder(last.toLocalFile()))) return;
  toolkit.setValue(key, QUrl::fromLocalFile(QDir::homePath()).toString());
}

// A dialog left in a folder no dialog may show (the user typed a name
// there) is moved to its start before it goes, so that neither this run's
// next dialog nor the toolkit's settings start there.
void LeaveOrdinaryFolder(QDialog& dialog, const QString& start) {
  auto* files = qobject_cast<QFileDialog*>(&dialog);
  if (!files || IsOrdinaryFolder(files->directory().absolutePath())) return;
  const QFileInfo info(DialogStart(start));
  files->setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

std::unique_ptr<QDialog> FileDialog(const SPrompt& p, QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
  const QString start = DialogStart(p.strValue);
  auto dialog =
      accept == QFileDialog::AcceptSave
          ? std::make_unique<CSaveFileDialog>(p.pParent, p.strTitle, start, p.strFilters, p.bKnownEndingsOnly)
          : std::make_unique<QFileDialog>(p.pParent, p.strTitle, start, p.strFilters);
  dialog->setFileMode(mode);
  dialog->setAcceptMode(accept);
  if (mode == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly, true);
  if (!p.strSelectedFilter.isEmpty()) dialog->selectNameFilter(p.strSelectedFilter);
  return dialog;
}

}  // namespace

QString SaveNameWithEnding(const QString& name, const QString& selectedFilter, const QString& filters,
                           bool* known) {
  const QString base = QFileInfo(name).fileName();
  const int dot = base.lastIndexOf(QLatin1Char('.'));
  const QString ending = dot > 0 ? base.mid(dot) : QString();
  if (ending.isEmpty() || ending == QLatin1String(".")) {
    if (known) *known = true;
    for (const QString& pattern : PatternsOf(selectedFilter))
      if (pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 &&
          !pattern.mid(2).contains(QLatin1Char('*')))
        return (ending.isEmpty() ? name : name.chopped(1)) + pattern.mid(1);
    return name;
  }
  bool listed = false;
  for (const QString& filter : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
    for (const QString& pattern : PatternsOf(filter)) {
      if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*")) listed = true;
      if (pattern.compare(QLatin1Char('*') + ending, Qt::CaseInsensitive) == 0) listed = true;
    }
  // Without filters every name is the user's to choose.
  if (known) *known = listed || filters.trimmed().isEmpty();
  return name;
}

bool OnSpecialFileSystem(const QString& path) {
  if (path.isEmpty()) return false;
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo::exists(existing) && existing != QDir::rootPath())
    existing = QFileInfo(existing).absolutePath();
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  if (UnderSpecialFolder(canonical.isEmpty() ? existing : canonical)) return true;
  const QByteArray type = QStorageInfo(canonical.isEmpty() ? existing : canonical).fileSystemType();
  for (const char* special : kSpecialFileSystems)
    if (type == special) return true;
  return false;
}

bool IsOrdinaryFolder(const QString& folder) {
  if (folder.isEmpty()) return false;
  const QFileInfo info(folder);
  return info.isDir() && info.isReadable() && info.isExecutable() && !OnSpecialFileSystem(folder);
}

QString DialogStart(const QString& wanted) {
  ForgetUnordinaryToolkitFolder();
  const QFileInfo info(wanted);
  if (!wanted.isEmpty()) {
    if (info.isDir()) {
      if (IsOrdinaryFolder(wanted)) return wanted;
    } else if ((!info.exists() || info.isFile()) && IsOrdinaryFolder(info.absolutePath())) {
      // A proposed name, or an existing regular file: never a FIFO or a
      // device, which a dialog would open to read.
      return wanted;
    }
  }
  return QDir::homePath();
}

IPrompt::~IPrompt() = default;

std::unique_ptr<QDialog> CDialogPrompt::createDialog(const SPrompt& p) {
  switch (p.eKind) {
    case EPromptKind::eError: return MessageBox(p, QMessageBox::Critical, QString(), kNoticeSheet);
    case EPromptKind::eInformation: return MessageBox(p, QMessageBox::Information, QString(), kNoticeSheet);
    case EPromptKind::eQuestion: return MessageBox(p, QMessageBox::Question, p.strAccept, kQuerySheet);
    case EPromptKind::eTextInput: {
      auto dialog =
          std::make_unique<HDRInputDialog>(p.pParent, p.strTitle, p.strText, p.strValue, p.strAccept, p.strReject);
      dialog->setStyleSheet(ForScreen(kInputSheet));
      return dialog;
    }
    case EPromptKind::eOpenFile: return FileDialog(p, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    case EPromptKind::eSaveFile: return FileDialog(p, QFileDialog::AnyFile, QFileDialog::AcceptSave);
    case EPromptKind::eFolder: return FileDialog(p, QFileDialog::Directory, QFileDialog::AcceptOpen);
    case EPromptKind::eModalWindow: break;
  }
  return nullptr;
}

SPromptAnswer CDialogPrompt::answerOf(const SPrompt& p, const QDialog& dialog) {
  SPromptAnswer a;
  a.iResult = dialog.result();
  switch (p.eKind) {
    case EPromptKind::eError:
    case EPromptKind::eInformation:
    case EPromptKind::eQuestion:
      // Closing the box or Esc is no; only the yes button answers yes.
      if (const auto* box = dynamic_cast<const HDRMessageBox*>(&dialog)) a.bAccepted = box->isAccepted();
      break;
    case EPromptKind::eTextInput:
      a.bAccepted = a.iResult == QDialog::Accepted;
      if (a.bAccepted) {
        if (const auto* input = qobject_cast<const QInputDialog*>(&dialog)) a.strText = input->textValue();
      }
      break;
    case EPromptKind::eOpenFile:
    case EPromptKind::eSaveFile:
    case EPromptKind::eFolder:
      if (const auto* files = qobject_cast<const QFileDialog*>(&dialog);
          files && a.iResult == QDialog::Accepted && !files->selectedFiles().isEmpty()) {
        a.bAccepted = true;
        a.strText = files->selectedFiles().constFirst();
        a.strFilter = files->selectedNameFilter();
        if (p.eKind == EPromptKind::eSaveFile) {
          const auto* save = dynamic_cast<const CSaveFileDialog*>(files);
          a.strText = save && !save->chosen().isEmpty() ? save->chosen()
                                                        : SaveNameWithEnding(a.strText, a.strFilter, p.strFilters);
        }
      }
      break;
    case EPromptKind::eModalWindow: a.bAccepted = a.iResult == QDialog::Accepted; break;
  }
  return a;
}

SPromptAnswer CDialogPrompt::ask(const SPrompt& p) {
  if (p.eKind == EPromptKind::eModalWindow) {
    if (!p.pDialog) return SPromptAnswer();
    p.pDialog->exec();
    const SPromptAnswer answer = answerOf(p, *p.pDialog);
    // The caller still reads an accepted file dialog's choice.
    if (!answer.bAccepted) LeaveOrdinaryFolder(*p.pDialog, QString());
    return answer;
  }
  std::unique_ptr<QDialog> dialog = createDialog(p);
  dialog->exec();
  const SPromptAnswer answer = answerOf(p, *dialog);
  LeaveOrdinaryFolder(*dialog, p.strValue);
  return answer;
}

void CScriptedPrompt::queue(const SPromptAnswer& answer) { m_queue.push_back({answer, nullptr}); }

void CScriptedPrompt::queueYes() {
  SPromptAnswer a;
  a.bAccepted = true;
  a.iResult = QDialog::Accepted;
  queue(a);
}

void CScriptedPrompt::queueNo() { queue(SPromptAnswer()); }

void CScriptedPrompt::queueText(const QString& text) {
  SPromptAnswer a;
  a.bAccepted = true;
  a.strText = text;
  a.iResult = QDialog::Accepted;
  queue(a);
}

void CScriptedPrompt::queueWindow(std::function<void(QDialog&)> whileShown, int result) {
  SPromptAnswer a;
  a.iResult = result;
  m_queue.push_back({a, std::move(whileShown)});
}

SPromptAnswer CScriptedPrompt::ask(const SPrompt& p) {
  m_asked.push_back(p);
  if (m_queue.empty()) {
    if (onUnscripted) onUnscripted(p);
    return SPromptAnswer();
  }
  SScripted next = std::move(m_queue.front());
  m_queue.pop_front();
  if (p.eKind == EPromptKind::eModalWindow && p.pDialog) {
    // The window runs as far as the script takes it, without a modal loop.
    QDialog& window = *p.pDialog;
    window.setResult(QDialog::Rejected);
    window.show();
    if (next.whileShown) next.whileShown(window);
    if (window.isVisible()) window.done(next.answer.iResult);
    return CDialogPrompt::answerOf(p, window);
  }
  return next.answer;
}

const char* PromptKindName(EPromptKind kind) {
  switch (kind) {
    case EPromptKind::eError: return "eError";
    case EPromptKind::eInformation: return "eInformation";
    case EPromptKind::eQuestion: return "eQuestion";
    case EPromptKind::eTextInput: return "eTextInput";
    case EPromptKind::eOpenFile: return "eOpenFile";
    case EPromptKind::eSaveFile: return "eSaveFile";
    case EPromptKind::eFolder: return "eFolder";
    case EPromptKind::eModalWindow: return "eModalWindow";
  }
  return "";
}

}  // namespace GUI
