// settings/shortcuts.ini: the keyboard-shortcut table the main window reads
// at start, every key and value of it parsed as a key sequence.
#include <QGuiApplication>
#include <QSettings>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "formats/shortcut_table.h"

namespace {

// Standard key sequences ("QKeySequence::ZoomIn") come from the platform
// theme, which needs a GUI application.
void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "fuzz_shortcuts_ini";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnsureGuiApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/shortcuts.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  const CShortcutTable table(path);
  QSettings raw(path, QSettings::IniFormat);
  for (const QString& key : raw.allKeys()) {
    const int slash = int(key.indexOf(QLatin1Char('/')));
    (void)table.sequence(key.left(slash), key.mid(slash + 1));
    (void)ParseShortcutText(raw.value(key).toString());
  }
  (void)ParseShortcutText(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
  return 0;
}
