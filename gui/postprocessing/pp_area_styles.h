#pragma once
// Colours of the super-resolution, network and LUT panels' buttons and
// frames, derived from theme colour 1 each time they are applied.

#include <QColor>

class QPushButton;

struct SPPAreaColours {
  QColor accent;  // A
  QColor light;   // L
  QColor hover;   // H, fixed
  QColor normal;  // N, fixed
};

// The four colours for theme colour 1 (0xRRGGBB), integer arithmetic.
SPPAreaColours PPAreaColours(int themeRgb);

// The three colour orders of the button style (checked, hover, hover while
// checked, normal): S1 = A L H N, S2 = N L H A, S3 = A H L N.
enum class EPPAreaScheme { eS1, eS2, eS3 };
void SetPPAreaButtonStyle(QPushButton* button, EPPAreaScheme scheme, const SPPAreaColours& colours);

// "border: 2px solid rgb(111, 143, 111);" expanded; the network and LUT
// panels' picture labels.
QString PPAreaBorderStyle();
