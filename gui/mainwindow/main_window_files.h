#pragma once
// The window's own project loader and saver behind IProjectFiles, and the
// result writer's view of the window (file-format options, master exposure).

#include <memory>

#include "files/output_formats.h"
#include "files/result_writer.h"
#include "kit/prompt.h"

class HDRMainWindow;
class IProjectFiles;
class ISRPanelHost;

std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(HDRMainWindow& window);
// The super-resolution panel's view of the window: image size, master
// exposure, preview zoom, crop, save, batch and the options it reads.
std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(HDRMainWindow& window);

// The paths of an open list without the skipped endings (".txt", ".xmp" and
// the like, compared case-insensitively), in their order.
QStringList DropSkippedOpenPaths(const QStringList& paths);

// A file or folder dialog through the prompt: the chosen path, or empty.
// `knownEndingsOnly`: a save dialog refuses a name whose ending no filter
// lists (for files whose writer goes by the ending).
QString AskFile(QWidget* parent, GUI::EPromptKind kind, const QString& caption, const QString& start,
                const QString& filters = QString(), const QString& selectedFilter = QString(),
                bool knownEndingsOnly = false);

class CWindowResultWriterHost : public IResultWriterHost {
 public:
  explicit CWindowResultWriterHost(const HDRMainWindow& window) : m_window(window) {}
  // The options window's file-format page as it stands.
  SFileFormatOptions fileFormatOptions() const override;
  int masterOutputDpi() const override;
  // The crop window's subtitle painter.
  void paintSubtitle(QPainter& painter, const SCropData& crop) const override;
  // The open series' image with the master's weight maps, at the size the
  // preview flag selects.
  bool seriesFusionSource(MP_FloatConversionRecord* record) const override;

 private:
  const HDRMainWindow& m_window;
};
