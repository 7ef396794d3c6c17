#include "support/shown_work.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "gui/mainwindow/window_lookup.h"
#include "exposure/exposure.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "postprocessing/post_processing.h"
#include "support/workspace_parts.h"
#include "windows/common/series.h"

namespace shownwork {

bool SeriesStageShown(const HDRMainWindow& w) {
  const HDRExposureDockWidget* dock = winlookup::ExposureDock(w);
  return dock && dock->isVisibleTo(&w);
}

// Read from the post-processing stage, which keeps it, not from the dock,
// which keeps the last chain it edited past a load or a reset.
CPostProcessing* CurrentChain(const HDRMainWindow& w) {
  return CWorkspaceParts::stages(w.workspace()).postProcessing.currentChain();
}

const uint16_t* PostProcessingImage(const HDRMainWindow& w, int* width, int* height) {
  *width = *height = 0;
  if (!w.workspace().series() || SeriesStageShown(w) || !CurrentChain(w)) return nullptr;
  CPostProcessing::GetImageBufferSize(width, height);
  return CPostProcessing::GetImageBuffer();
}

const uint16_t* WorkingImage(const HDRMainWindow& w, int* width, int* height) {
  *width = *height = 0;
  const ISeriesLink* series = w.workspace().series();
  if (!series) return nullptr;
  const bool preview = w.workspace().session().runtime().m_bPreviewMode;
  *width = preview ? series->previewWidth() : series->width();
  *height = preview ? series->previewHeight() : series->height();
  if (!SeriesStageShown(w)) return CPostProcessing::GetImageBuffer();
  return preview ? series->previewRgb48() : series->rgb48();
}

QPixmap ShownPixmap(const HDRMainWindow& w) {
  const HDRImagePreview* preview = winlookup::Preview(w);
  return preview ? preview->shownPixmap() : QPixmap();
}

bool DropFile(HDRMainWindow& w, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint centre = w.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &drop);
  const ISeriesLink* series = w.workspace().series();
  return series && series->master() && QFileInfo(series->master()->GetFilePath()) == QFileInfo(path);
}

}  // namespace shownwork
