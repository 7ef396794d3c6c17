#pragma once
// The post-processing operator definition files: one `operator` element per
// operator, with one child element per parameter control. The reader turns
// the bytes of one file into plain records; the dock builds its catalogue
// items, operator records and parameter pages from them.
//
// Only attributes written in an element count (defaults that the file's
// document type declaration declares are not applied). A file that breaks
// off with a parse error keeps what was read before the error.

#include <QByteArray>
#include <QString>
#include <QVector>

// Control kinds in the order the operator's parameter rows follow.
enum class EPPControl { eSlider, ePosition, eLine, eSpline, eColor, eCombo, eGeometry };
inline constexpr int PP_CONTROL_KINDS = 7;

struct SPPControlDefinition {
  EPPControl eKind = EPPControl::eSlider;
  bool bShown = false;          // visible "1" and version at most 3
  QString strName, strTooltip;  // translation source texts
  // slider (the end texts only from the argument table)
  QString strLow, strHigh, strUnit, strStyle;
  int iMin = 0, iMax = 0, iGrating = 0;
  double dDefault = 0.0;
  bool bRadius = false, bTexture = false;
  // position: kind, default point; line: two end points; colour: r, g, b
  uint uiType = 0;
  float fX = 0, fY = 0, fX1 = 0, fY1 = 0, fX2 = 0, fY2 = 0, fR = 0, fG = 0, fB = 0;
  // spline: preset family, preset index, tint
  uint uiCategory = 0, uiPreset = 0;
  int iColorMode = 0;
};

struct SPPOperatorDefinition {
  bool bLoadable = false;  // visible "1" and version at most 3
  QString strName;         // translation source text of the display name
  QString strKernel;
  QString strType;  // as written
  int iType = 0;    // category number, see PPOperatorTypeNumber
  bool bPano = false, bReadBWPoint = false, bCalcBW = false, bCalcGradation = false;
  int iPrecalcSmooth = 0;
  QVector<SPPControlDefinition> controls;  // document order

  int count(EPPControl kind) const;
};

struct SPPDefinitionFile {
  QVector<SPPOperatorDefinition> operators;  // every operator element, in document order
  bool bParseError = false;
  QString strError;
  qint64 iErrorLine = 0, iErrorColumn = 0;
};

SPPDefinitionFile ReadOperatorDefinitions(const QByteArray& bytes);

// "tonemapping" 0, "enhance" 1, "geometry" 2, "exposure" 3, "color" 4,
// "smooth" 5, "artwork" 6, "mask" 7, "ai" 8; any other string 9, the
// category without colour, which no category filter claims.
int PPOperatorTypeNumber(const QString& type);
inline constexpr int PP_UNKNOWN_TYPE = 9;

// Slider positions of a definition (integer range min..max, relative default):
// the initial position and the reset position.
int PPSliderInitialPosition(int min, int max, double relativeDefault);
int PPSliderResetPosition(int min, int max, double relativeDefault);

// The controls of a definition in the order the pipeline copies them into
// the operator's value rows: sliders, points, lines, curves, colours, the
// layer combo and the areas last; entry r is the control of row r.
QVector<SPPControlDefinition*> PPControlsByRow(SPPOperatorDefinition& def);

// Takes the labels, units, scales, end texts and start values of the
// definitions' controls from their operators' argument tables (the engine's one record
// per operator): a slider from the one-cell argument of its row (its end
// texts as MP_ArgEndTexts gives them), a point or a line from the position
// cells, a colour from the colour cells 2..4. The file keeps what is the
// dock's own: tool tips, groove style, grating, visibility and curve presets.
// A control whose row the table does not declare with a matching kind keeps
// what the file says, and a slider there shows no end texts.
void PPApplyArgumentTables(SPPDefinitionFile& file);
