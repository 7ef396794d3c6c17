#pragma once
// The main window's image stacking workflow: it asks which frames to stack
// (bias, dark, flat or light frames), lets the user choose the files,
// optionally measures the light frames' sharpness and drops the unsharp
// ones, stacks the frames (brightness match, turn check and alignment for
// light frames) and saves the average in as many formats as the user asks
// for. The choices are remembered in "laststackingoptions.ini" in the user
// folder.

#include <QString>

class CExportController;
class IPostProcessingStage;
class IDisplayStage;
class CWindowSettings;
class IOptionsWindow;
class IProgressLink;
class QWidget;

// What the stacking works with: the dialogs' parent, their memory, the
// processing of the series and the exports' save request.
struct SStackingParts {
  QWidget& parent;
  CWindowSettings& dialogs;
  IDisplayStage& display;
  IPostProcessingStage& processing;
  CExportController& exports;
};

// The options window (null: none) takes the stacking's engine settings and
// gives them back; `imageFilter` is the file dialog's filter.
// The disk path of the last stacked image written, or empty when the user
// cancelled, nothing could be stacked or nothing was written.
QString RunImageStacking(const SStackingParts& parts, IOptionsWindow* options, IProgressLink& progress,
                         const QString& imageFilter);
