#include "formats/hdr_operator_definitions.h"

#include <QXmlStreamReader>

namespace {

QString Attr(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toString(); }

int Int(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const int v = Attr(a, name).toInt(&ok);
  return ok ? v : 0;
}

float Float(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const float v = Attr(a, name).toFloat(&ok);
  return ok ? v : 0.0f;
}

}  // namespace

SHDROperatorDefinitions ParseHDROperatorDefinitions(const QByteArray& bytes) {
  SHDROperatorDefinitions defs;
  QXmlStreamReader xml(bytes);
  bool rootSeen = false;
  int depthInOperator = 0;  // > 0 while inside an operator element
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      rootSeen = true;
      if (depthInOperator > 0) ++depthInOperator;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QLatin1String("operator")) {
        SHDROperatorDefinition op;
        op.visible = Attr(a, "visible");
        op.name = Attr(a, "name");
        op.kernel = Attr(a, "kernel");
        op.version = Int(a, "version");
        op.whiteOpacity = Int(a, "whiteopacity");
        defs.operators.push_back(std::move(op));
        depthInOperator = 1;
      } else if (xml.name() == QLatin1String("parameter") && !defs.operators.empty()) {
        SHDRParameterDefinition p;
        p.visible = Attr(a, "visible");
        p.type = Attr(a, "type");
        p.name = Attr(a, "name");
        p.low = Attr(a, "low");
        p.high = Attr(a, "high");
        p.unit = Attr(a, "unit");
        p.style = Attr(a, "style");
        p.tooltip = Attr(a, "tooltip");
        p.order = Int(a, "order");
        p.min = Int(a, "min");
        p.max = Int(a, "max");
        p.grating = Int(a, "grating");
        p.defaultValue = Float(a, "default");
        defs.operators.back().parameters.push_back(std::move(p));
      }
    } else if (token == QXmlStreamReader::EndElement && depthInOperator > 0) {
      --depthInOperator;
    }
  }
  if (xml.hasError() || !rootSeen) {
    defs.operators.clear();
    defs.ok = false;
    defs.error = rootSeen ? xml.errorString() : QStringLiteral("no root element");
    defs.line = xml.lineNumber();
    defs.column = xml.columnNumber();
  }
  return defs;
}
