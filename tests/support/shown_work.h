#pragma once
// What the main window shows of the open work, as a test reads it to check
// a step: the picture in the preview, the 48-bit image behind it and the
// chain whose result it is; and a file dropped on the window. Read through the window, its docks and the
// workspace's shell accessors (the open series, the run's settings), never
// by asking a controller; the one state no widget keeps, the current chain,
// is read in one place (CurrentChain).

#include <QPixmap>
#include <QString>

#include <cstdint>

class CPostProcessing;
class HDRMainWindow;

namespace shownwork {

// The series stage is on display: the exposure dock is shown.
bool SeriesStageShown(const HDRMainWindow& w);

// The chain whose result is shown or was last rendered; null after a reset,
// a load, or a return to the series stage.
CPostProcessing* CurrentChain(const HDRMainWindow& w);

// Borrowed 48-bit pictures (three 16-bit channels a pixel, rows packed),
// valid until the work changes; null, with 0 x 0, when there is none.
// The chain's result as the preview renders it: only while a series is
// open, its result on display (the exposure dock hidden) and a chain current.
const uint16_t* PostProcessingImage(const HDRMainWindow& w, int* width, int* height);
// The image the preview works on at the working size (the preview size in
// preview mode): the series' result on the series stage, the chain's result
// after it; null without a series.
const uint16_t* WorkingImage(const HDRMainWindow& w, int* width, int* height);

// The picture the preview shows now.
QPixmap ShownPixmap(const HDRMainWindow& w);

// The file dragged over the window from outside and dropped on it, as from
// a file manager; true when the window took the drag and shows a series
// whose master is the file afterwards.
bool DropFile(HDRMainWindow& w, const QString& path);

}  // namespace shownwork
