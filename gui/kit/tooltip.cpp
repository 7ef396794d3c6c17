#include "kit/tooltip.h"

#include <QCoreApplication>

namespace GUI {

QString ToolTipText(const QString& heading, const QString& body) {
  return QStringLiteral("<H4><p>") + heading + QStringLiteral("</p></H4><p>") + body.toHtmlEscaped() +
         QStringLiteral("</p>");
}

QString ToolTipBody(const char* context, const char* key) {
  // A translator without the disambiguated entry answers with the key's
  // own entry (the heading), and no translator with the key itself.
  const QString body = QCoreApplication::translate(context, key, "body");
  if (body == QCoreApplication::translate(context, key) || body == QString::fromUtf8(key)) return {};
  return body;
}

QString ToolTip(const char* context, const char* key) {
  return ToolTipText(QCoreApplication::translate(context, key), ToolTipBody(context, key));
}

}  // namespace GUI
