#pragma once
// The HDR operator definition file (":/operators/HDROperators.xml"): operator
// elements with their parameter elements, every attribute the dock reads
// kept as written; numbers converted the GUI library's way (a text that does
// not convert reads as 0).

#include <QByteArray>
#include <QString>

#include <vector>

struct SHDRParameterDefinition {
  QString visible, type, name, low, high, unit, style, tooltip;
  int order = 0, min = 0, max = 0, grating = 0;
  float defaultValue = 0.0f;
  // Only a visible slider builds a widget.
  bool buildsSlider() const { return visible == QLatin1String("1") && type == QLatin1String("slider"); }
};

struct SHDROperatorDefinition {
  QString visible, name, kernel;
  int version = 0, whiteOpacity = 0;
  std::vector<SHDRParameterDefinition> parameters;  // document order; the index is the slot
  // Listed exactly when visible is "1" and the version at most 300.
  bool listed() const { return visible == QLatin1String("1") && version <= 300; }
};

struct SHDROperatorDefinitions {
  std::vector<SHDROperatorDefinition> operators;  // every operator element, document order
  bool ok = true;
  QString error;
  qint64 line = 0, column = 0;
};

// A malformed file gives no operator at all, with the parser's message and
// position.
SHDROperatorDefinitions ParseHDROperatorDefinitions(const QByteArray& bytes);
