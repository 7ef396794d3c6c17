#include "postprocessing/pp_definitions.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTypes[9] = {"tonemapping", "enhance", "geometry", "exposure", "color",
                                   "smooth",      "artwork", "mask",     "ai"};

// The value of an attribute written in the element ("" when missing or only
// supplied by the document type declaration).
QString Attr(const QXmlStreamAttributes& attributes, const char* name) {
  for (const QXmlStreamAttribute& a : attributes)
    if (!a.isDefault() && a.qualifiedName() == QLatin1String(name)) return a.value().toString();
  return QString();
}

bool Flag(const QXmlStreamAttributes& a, const char* name) { return Attr(a, name) == QLatin1String("1"); }

int Int(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const int v = Attr(a, name).trimmed().toInt(&ok);
  return ok ? v : 0;
}

uint UInt(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const uint v = Attr(a, name).trimmed().toUInt(&ok);
  return ok ? v : 0u;
}

double Real(const QXmlStreamAttributes& a, const char* name) {
  bool ok = false;
  const double v = Attr(a, name).trimmed().toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

float Float(const QXmlStreamAttributes& a, const char* name) { return float(Real(a, name)); }

bool Shown(const QXmlStreamAttributes& a) { return Flag(a, "visible") && Int(a, "version") <= 3; }

bool ControlKind(QStringView name, EPPControl* kind) {
  static const struct {
    const char* name;
    EPPControl kind;
  } kinds[] = {{"slider", EPPControl::eSlider},    {"position", EPPControl::ePosition},
               {"line", EPPControl::eLine},        {"spline", EPPControl::eSpline},
               {"color", EPPControl::eColor},      {"combo", EPPControl::eCombo},
               {"geometry", EPPControl::eGeometry}};
  for (const auto& k : kinds)
    if (name == QLatin1String(k.name)) {
      *kind = k.kind;
      return true;
    }
  return false;
}

SPPControlDefinition ReadControl(EPPControl kind, const QXmlStreamAttributes& a) {
  SPPControlDefinition c;
  c.eKind = kind;
  c.bShown = Shown(a);
  c.strName = Attr(a, "name");
  c.strTooltip = Attr(a, "tooltip");
  switch (kind) {
    case EPPControl::eSlider:
      c.strUnit = Attr(a, "unit");
      c.strStyle = Attr(a, "style");
      c.iMin = Int(a, "min");
      c.iMax = Int(a, "max");
      c.iGrating = Int(a, "grating");
      c.dDefault = Real(a, "default");
      c.bRadius = Flag(a, "isradius");
      c.bTexture = Flag(a, "hastexture");
      break;
    case EPPControl::ePosition:
      c.uiType = UInt(a, "type");
      c.fX = Float(a, "x");
      c.fY = Float(a, "y");
      break;
    case EPPControl::eLine:
      c.fX1 = Float(a, "x1");
      c.fY1 = Float(a, "y1");
      c.fX2 = Float(a, "x2");
      c.fY2 = Float(a, "y2");
      break;
    case EPPControl::eSpline:
      c.uiCategory = UInt(a, "category");
      c.uiPreset = UInt(a, "default");
      c.iColorMode = std::clamp(Int(a, "color"), 0, 3);
      break;
    case EPPControl::eColor:
      c.fR = Float(a, "r");
      c.fG = Float(a, "g");
      c.fB = Float(a, "b");
      break;
    case EPPControl::eCombo:
    case EPPControl::eGeometry: break;
  }
  return c;
}

}  // namespace

int SPPOperatorDefinition::count(EPPControl kind) const {
  return int(std::count_if(controls.begin(), controls.end(),
                           [kind](const SPPControlDefinition& c) { return c.eKind == kind; }));
}

int PPOperatorTypeNumber(const QString& type) {
  for (int i = 0; i < 9; ++i)
    if (type == QLatin1String(kTypes[i])) return i;
  return PP_UNKNOWN_TYPE;
}

int PPSliderInitialPosition(int min, int max, double relativeDefault) {
  const double span = double(max) - double(min) + 1.0;
  const double v = double(min) + std::trunc(relativeDefault * span);
  return int(std::clamp(v, double(std::min(min, max)), double(max)));
}

int PPSliderResetPosition(int min, int max, double relativeDefault) {
  const double v = double(min) + std::trunc(relativeDefault * (double(max) - double(min)));
  return int(std::clamp(v, double(std::min(min, max)), double(std::max(min, max))));
}

SPPDefinitionFile ReadOperatorDefinitions(const QByteArray& bytes) {
  SPPDefinitionFile file;
  QXmlStreamReader xml(bytes);
  // Open operator elements: a control belongs to every operator it lies in,
  // as a search of each operator's descendants finds it.
  QVector<int> open;
  int depth = 0;
  QVector<int> openDepth;
  bool rootSeen = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      ++depth;
      if (!rootSeen) {
        rootSeen = true;  // the root element itself is not an operator
        continue;
      }
      const QStringView name = xml.name();
      const QXmlStreamAttributes a = xml.attributes();
      EPPControl kind;
      if (name == QLatin1String("operator")) {
        SPPOperatorDefinition op;
        op.bLoadable = Shown(a);
        op.strName = Attr(a, "name");
        op.strKernel = Attr(a, "kernel");
        op.strType = Attr(a, "type");
        op.iType = PPOperatorTypeNumber(op.strType);
        op.bPano = Flag(a, "pano");
        op.iPrecalcSmooth = Int(a, "precalcSmooth");
        op.bReadBWPoint = Flag(a, "readBWpoint");
        op.bCalcBW = Flag(a, "calcBW");
        op.bCalcGradation = Flag(a, "calcGradation");
        file.operators.append(op);
        open.append(int(file.operators.size()) - 1);
        openDepth.append(depth);
      } else if (!open.isEmpty() && ControlKind(name, &kind)) {
        const SPPControlDefinition c = ReadControl(kind, a);
        for (int index : open) file.operators[index].controls.append(c);
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (!openDepth.isEmpty() && openDepth.last() == depth) {
        open.removeLast();
        openDepth.removeLast();
      }
      --depth;
    }
  }
  if (xml.hasError()) {
    file.bParseError = true;
    file.strError = xml.errorString();
    file.iErrorLine = xml.lineNumber();
    file.iErrorColumn = xml.columnNumber();
  }
  return file;
}
