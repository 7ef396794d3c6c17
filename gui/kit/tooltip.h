#pragma once
// The program's tool tips: a heading and a body saying what the control
// does, both from the translation. A control's body is the translation of
// its heading's key with the disambiguation "body", so the bodies are data
// of the translation files beside the headings.

#include <QString>

namespace GUI {

// "<H4><p>heading</p></H4><p>body</p>" from translated texts; the body is
// HTML-escaped.
QString ToolTipText(const QString& heading, const QString& body);
// The heading of key in context and its body; the body stays empty where
// the translation has none for the key.
QString ToolTip(const char* context, const char* key);
// The body of key in context, empty where the translation has none.
QString ToolTipBody(const char* context, const char* key);

}  // namespace GUI
