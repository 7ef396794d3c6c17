#include "formats/shortcut_table.h"

#include <QFileInfo>
#include <QMetaEnum>

namespace {

// "Key_S", "CTRL", "ShiftModifier" and the like as a key or modifier code.
bool KeyCode(const QString& name, int* code) {
  static const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
  static const QMetaEnum modifiers = QMetaEnum::fromType<Qt::KeyboardModifier>();
  bool ok = false;
  const QByteArray latin = name.toLatin1();
  int v = keys.keyToValue(latin.constData(), &ok);
  if (!ok) v = modifiers.keyToValue(latin.constData(), &ok);
  if (!ok) {
    static const struct {
      const char* name;
      int value;
    } kShort[] = {{"CTRL", Qt::CTRL}, {"SHIFT", Qt::SHIFT}, {"ALT", Qt::ALT}, {"META", Qt::META}};
    for (const auto& s : kShort)
      if (name == QLatin1String(s.name)) {
        v = s.value;
        ok = true;
      }
  }
  if (ok) *code = v;
  return ok;
}

}  // namespace

QKeySequence ParseShortcutText(const QString& raw) {
  const QString text = raw.trimmed();
  if (text.isEmpty() || text.size() > 200) return QKeySequence();
  static const QLatin1String kStandard("QKeySequence::");
  if (text.startsWith(kStandard)) {
    static const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    const int v = standard.keyToValue(text.mid(kStandard.size()).toLatin1().constData(), &ok);
    if (!ok || v == QKeySequence::UnknownKey) return QKeySequence();
    return QKeySequence(QKeySequence::StandardKey(v));
  }
  if (text.startsWith(QLatin1String("Qt::"))) {
    int combined = 0;
    bool haveKey = false;
    for (QString part : text.split(QLatin1Char('+'))) {
      part = part.trimmed();
      if (!part.startsWith(QLatin1String("Qt::"))) return QKeySequence();
      int code = 0;
      if (!KeyCode(part.mid(4), &code)) return QKeySequence();
      if ((code & ~int(Qt::KeyboardModifierMask)) != 0) {
        if (haveKey) return QKeySequence();
        haveKey = true;
      }
      combined |= code;
    }
    if (!haveKey) return QKeySequence();
    return QKeySequence(QKeyCombination::fromCombined(combined));
  }
  const QKeySequence plain(text, QKeySequence::PortableText);
  return plain.count() > 0 && plain[0].key() != Qt::Key_unknown ? plain : QKeySequence();
}

CShortcutTable::CShortcutTable(const QString& path)
    : m_settings(path, QSettings::IniFormat), m_bValid(QFileInfo(path).isFile()) {}

QKeySequence CShortcutTable::sequence(const QString& category, const QString& name) const {
  if (!m_bValid) return QKeySequence();
  return ParseShortcutText(m_settings.value(QStringLiteral("%1/%2").arg(category, name)).toString());
}
