#include "windows/common/shortcut_manager.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

#include "core/settings_file.h"

namespace {

// Standard-key names; a name's code is its position, from 1.
constexpr const char* kStandardKeys[] = {"HelpContents",
                                         "WhatsThis",
                                         "Open",
                                         "Close",
                                         "Save",
                                         "New",
                                         "Delete",
                                         "Cut",
                                         "Copy",
                                         "Paste",
                                         "Undo",
                                         "Redo",
                                         "Back",
                                         "Forward",
                                         "Refresh",
                                         "ZoomIn",
                                         "ZoomOut",
                                         "Print",
                                         "AddTab",
                                         "NextChild",
                                         "PreviousChild",
                                         "Find",
                                         "FindNext",
                                         "FindPrevious",
                                         "Replace",
                                         "SelectAll",
                                         "Bold",
                                         "Italic",
                                         "Underline",
                                         "MoveToNextChar",
                                         "MoveToPreviousChar",
                                         "MoveToNextWord",
                                         "MoveToPreviousWord",
                                         "MoveToNextLine",
                                         "MoveToPreviousLine",
                                         "MoveToNextPage",
                                         "MoveToPreviousPage",
                                         "MoveToStartOfLine",
                                         "MoveToEndOfLine",
                                         "MoveToStartOfBlock",
                                         "MoveToEndOfBlock",
                                         "MoveToStartOfDocument",
                                         "MoveToEndOfDocument",
                                         "SelectNextChar",
                                         "SelectPreviousChar",
                                         "SelectNextWord",
                                         "SelectPreviousWord",
                                         "SelectNextLine",
                                         "SelectPreviousLine",
                                         "SelectNextPage",
                                         "SelectPreviousPage",
                                         "SelectStartOfLine",
                                         "SelectEndOfLine",
                                         "SelectStartOfBlock",
                                         "SelectEndOfBlock",
                                         "SelectStartOfDocument",
                                         "SelectEndOfDocument",
                                         "DeleteStartOfWord",
                                         "DeleteEndOfWord",
                                         "DeleteEndOfLine",
                                         "InsertParagraphSeparator",
                                         "InsertLineSeparator",
                                         "SaveAs",
                                         "Preferences",
                                         "Quit"};

struct SKeyName {
  const char* name;
  int key;
};
constexpr SKeyName kKeyNames[] = {{"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right},
                                  {"Key_Up", Qt::Key_Up},       {"Key_Down", Qt::Key_Down},
                                  {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
                                  {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}};

int Modifier(int mode) { return mode == 1 ? int(Qt::SHIFT) : mode == 2 ? int(Qt::CTRL) : 0; }

}  // namespace

QString CShortcutManager::DefaultPath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini");
}

CShortcutManager::CShortcutManager(const QString& path) : m_pSettings(std::make_unique<CReadOnlySettings>(path)) {}

CShortcutManager::~CShortcutManager() = default;

QKeySequence CShortcutManager::Convert(const QString& text, int mode) {
  if (text.isEmpty()) return QKeySequence();
  if (text.left(14) == QLatin1String("QKeySequence::")) {
    const QString name = text.mid(14);
    for (int i = 0; i < int(std::size(kStandardKeys)); ++i)
      if (name == QLatin1String(kStandardKeys[i])) return QKeySequence(QKeySequence::StandardKey(i + 1));
    return QKeySequence(QKeySequence::UnknownKey);
  }
  if (text.left(4) == QLatin1String("Qt::")) {
    const QString name = text.mid(4);
    int key = 0;
    for (const SKeyName& k : kKeyNames)
      if (name == QLatin1String(k.name)) key = k.key;
    const int code = key + Modifier(mode);
    return code ? QKeySequence(code) : QKeySequence();
  }
  QString value = text;
  if (mode == 1 || mode == 2)
    value = QStringLiteral("%1%2").arg(QKeySequence(Modifier(mode)).toString(QKeySequence::PortableText), text);
  return QKeySequence(value, QKeySequence::NativeText);
}

QKeySequence CShortcutManager::GetKeySequence(const QString& action, int mode) {
  if (m_strCategory.isEmpty() || !m_pSettings) return QKeySequence();
  const QString key = QStringLiteral("%1/%2").arg(m_strCategory, action);
  if (!m_pSettings->contains(key)) return QKeySequence();
  const QKeySequence sequence = Convert(m_pSettings->value(key).toString(), mode);
  RegisterKeySequence(action, sequence);
  return sequence;
}

void CShortcutManager::RegisterKeySequence(const QString& action, const QKeySequence& sequence) {
  if (m_strCategory.isEmpty() || action.isEmpty() || sequence.isEmpty()) return;
  SShortcutCategory* category = nullptr;
  for (auto& c : m_categories)
    if (c->strName == m_strCategory) {
      category = c.get();
      break;
    }
  if (!category) {
    m_categories.push_back(std::make_unique<SShortcutCategory>());
    category = m_categories.back().get();
    category->strName = m_strCategory;
  }
  SShortcutEntry* entry = nullptr;
  for (auto& e : category->entries)
    if (e->strName == action) {
      entry = e.get();
      break;
    }
  if (!entry) {
    category->entries.push_back(std::make_unique<SShortcutEntry>());
    entry = category->entries.back().get();
    entry->strName = action;
  }
  if (!entry->sequences.contains(sequence)) entry->sequences.append(sequence);
}

QShortcut* CShortcutManager::CreateShortcut(QWidget* parent, const QString& action, int mode) {
  const QKeySequence sequence = GetKeySequence(action, mode);
  if (sequence.isEmpty() || !parent) return nullptr;
  auto* shortcut = new QShortcut(sequence, parent);
  shortcut->setContext(Qt::WindowShortcut);
  return shortcut;
}

const SShortcutEntry* CShortcutManager::find(const QString& category, const QString& action) const {
  for (const auto& c : m_categories) {
    if (c->strName != category) continue;
    for (const auto& e : c->entries)
      if (e->strName == action) return e.get();
    return nullptr;
  }
  return nullptr;
}

int CShortcutManager::GetKeySequenceCount(const QString& category, const QString& action) const {
  const SShortcutEntry* e = find(category, action);
  return e ? int(e->sequences.size()) : 0;
}

QKeySequence CShortcutManager::GetKeySequenceAt(const QString& category, const QString& action, int index) const {
  const SShortcutEntry* e = find(category, action);
  if (!e || index < 0 || index >= int(e->sequences.size())) return QKeySequence();
  return e->sequences[index];
}
