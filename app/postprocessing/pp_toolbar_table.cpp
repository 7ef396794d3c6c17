#include "postprocessing/pp_toolbar_table.h"

#include <QSettings>

SPPToolbarStates ReadPPToolbarStates(const QString& path) {
  SPPToolbarStates states;
  QSettings ini(path, QSettings::IniFormat);
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i) {
    const QString key = QLatin1String(kPPToolbarButtons[i].member);
    states.checked[size_t(i)] = ini.contains(key) ? ini.value(key).toBool() : kPPToolbarButtons[i].bDefault;
  }
  return states;
}
