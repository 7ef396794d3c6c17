#pragma once
// The hosts of the post-processing dock's panels and of the tool windows as
// a freshly started program without a main window answers them: no series,
// no presets dock, no tool windows, dialogs through the prompt. A test
// derives from the fresh host and overrides what it looks at; the program's
// own hosts implement every method.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <QProcess>

#include "content/user_textures.h"
#include "core/buffers.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/sr_panel.h"
#include "windows/aimasks/ai_masks.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/dialog_folder.h"
#include "windows/historyview/history_view.h"
#include "windows/measuremodule/measure_module.h"
#include "windows/selectivepainter/sp_texture_links.h"
#include "support/fresh_app_hosts.h"

namespace testsupport {

// The image file asked through the prompt's open-file question.
inline QString FreshSelectImageFile(const QString& title, const QString& start, const QString& filters) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eOpenFile;
  p.strTitle = title;
  p.strValue = start;
  p.strFilters = filters;
  const GUI::SPromptAnswer a = GUI::GuiServices().prompt().ask(p);
  return a.bAccepted ? a.strText : QString();
}

// No presets dock, no series and no tool windows; the displayed image is the
// post-processing result, results are written with the options' start values.
class CFreshPPPanelServices : public IPPPanelServices {
 public:
  void setGreyScaleForAllPresets(float, float) override {}
  void setFilmTypeForAllPresets(int) override {}
  void setStructureDetectionForAllPresets(const SStructureDetection&) override {}
  bool isPresetsDockVisible() const override { return false; }
  void setPresetsIntensity(float) override {}
  int runVariantBrowser(const SVariantBrowserRun&) override { return -1; }
  const uint16_t* getCurrentImageData(int* width, int* height) override {
    return getPostProcessingImageData(width, height);
  }
  const uint16_t* getPostProcessingImageData(int* width, int* height) override {
    int w = 0, h = 0;
    CPostProcessing::GetImageBufferSize(&w, &h);
    const uint16_t* image = CPostProcessing::GetImageBuffer();
    if (!image || w <= 0 || h <= 0) {
      image = nullptr;
      w = h = 0;
    }
    if (width) *width = w;
    if (height) *height = h;
    return image;
  }
  const uint16_t* getHDRImageData(int* width, int* height) override {
    if (width) *width = 0;
    if (height) *height = 0;
    return nullptr;
  }
  QString selectImageFile() override {
    return FreshSelectImageFile(
        QCoreApplication::translate("HDRPostProcessingDockWidget", "Bild einladen"), lastDialogPath(),
        QStringLiteral("Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp *.webp *.ppm *.exr *.hdr)"));
  }
  bool writeResultImage(const QString& path, const uint16_t* image, int width, int height) override {
    if (!image || width < 1 || height < 1) return false;
    return WriteFresh(path, image, 100, false, nullptr, width, height, QString(), nullptr).bWritten;
  }
  QString lastDialogPath() const override { return QString(); }
  void saveLastDialogPath(const QString&) override {}
  QString presetsPath() const override { return QString(); }
  QString resultsPath() const override { return QString(); }
  void saveZoomAndScroll() override {}
  void restoreZoomAndScroll() override {}
  void processEvents() override { QCoreApplication::processEvents(); }
  bool hasStencilPainter() const override { return false; }
  bool showStencilPainter(const uint16_t*, int, int) override { return false; }
  void clearStencilPainter() override {}
  IStencilPainter* stencilPainter() const override { return nullptr; }
  bool hasSelectivePainter() const override { return false; }
  bool showSelectivePainter(const uint16_t*, int, int) override { return false; }
  void setSelectivePaintSuspended(bool) override {}
  bool hasMeasureModule() const override { return false; }
  bool showMeasureModule(const uint16_t*, int, int) override { return false; }
  bool hasColorModule() const override { return false; }
  bool showColorModule() override { return false; }
  void clearColorModule() override {}
  bool openRawModule() override { return false; }
  bool isAutoUndoStencilChecked() const override { return false; }
  bool isAutoUndoColorModuleChecked() const override { return false; }
  void setUndo() override {}
  bool isPostProcessingActionChecked() const override { return false; }
  CExposureSeries* exposureSeries() const override { return nullptr; }
  void recalculateHDR(bool) override {}
  bool showImageCompare(const SImageCompare&) override { return false; }
  bool saveWebAnimation(int, const QString&, const QString&) override { return false; }
  bool saveAnimationVideo(int, const QString&, const QString&) override { return false; }
};

// No series, preview or options window; training images through the
// prompt, read from their files with the progress window.
class CFreshSRPanelHost : public ISRPanelHost {
 public:
  bool hasSeries() const override { return false; }
  void currentImageSize(int* width, int* height) const override { *width = *height = 0; }
  int sourceDpi() const override { return 0; }
  void setSourceDpi(int) override {}
  void setDestDpi(int) override {}
  HDRSlider* previewZoomSlider() const override { return nullptr; }
  void previewZoomUpdated() override {}
  void openCrop() override {}
  void saveResult() override {}
  void batchProcessing() override {}
  QStringList selectImageFiles() override {
    const QString file = FreshSelectImageFile(
        QCoreApplication::translate("HDRPostProcessingDockWidget", "SR Trainingsbild Einladen"), lastDialogPath(),
        QString());
    return file.isEmpty() ? QStringList() : QStringList{file};
  }
  void imageFileSize(const QString& path, int* width, int* height) override {
    *width = *height = 0;
    getImageFileSize(path, width, height);
  }
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target) override {
    int fileWidth = 0, fileHeight = 0;
    return ::loadImageToRGB48(path, width, height, target, &fileWidth, &fileHeight, true);
  }
  QString lastDialogPath() const override { return QDir::homePath(); }
  QString resultsPath() const override { return QString(); }
  QString presetsPath() const override { return QString(); }
  bool confirmRemovals() const override { return true; }
  double availableMemoryMB() const override {
    float total = 0.0f, available = 0.0f;
    MP_UI_GetMemoryInfo(&total, &available);
    return double(available);
  }
};

// The middle strength, no source (nothing is computed), the program run to
// its end, no message and no progress window.
class CFreshAIMaskHost : public IAIMaskHost {
 public:
  int choose(EAIMask) override { return 1; }
  const uint16_t* engineSource(int*, int*) override { return nullptr; }
  const uint16_t* externalSource(int*, int*) override { return nullptr; }
  int run(const QString& program, const QStringList& arguments) override {
    return QProcess::execute(program, arguments);
  }
  void showFailure(int) override {}
  void openProgress(const char*) override {}
  void progressValue(float) override {}
  void closeProgress() override {}
  QString programFolder() const override { return QString(); }
  QString userFolder() const override { return QString(); }
};

// No dialog memory: no folder (the window picks its default), nothing kept.
class CFreshDialogFolderHost : public IDialogFolderHost {
 public:
  QString dialogFolder() const override { return QString(); }
  void keepDialogFolder(const QString&) override {}
};

// No post-processing image, no mask written, no dialog memory.
class CFreshColorModuleHost : public ColorModule::IColorModuleHost {
 public:
  QString dialogFolder() const override { return QString(); }
  void keepDialogFolder(const QString&) override {}
  const uint16_t* postProcessingImage(int* width, int* height) override {
    *width = *height = 0;
    return nullptr;
  }
  void saveMask(int, int, const uint16_t*) override {}
};

// No history: no entries, nothing to clear, no question.
class CFreshHistoryViewHost : public IHistoryViewHost {
 public:
  void createLists(QStringList*, QStringList*) override {}
  void clearHistory() override {}
  bool askBeforeClearing() const override { return false; }
};

// No user folder (then "Vexo" in the home folder) and no picture dialog.
class CFreshMeasureModuleHost : public IMeasureModuleHost {
 public:
  QString userFolder() const override { return QString(); }
  QString selectImageFile() override { return QString(); }
};

// Every dialog cancelled, every conversion failed.
class CFreshTextureDialogs : public ISePa_TextureDialogs {
 public:
  QString selectLoadFile() override { return QString(); }
  QString selectSaveFile() override { return QString(); }
  QString selectImageFile() override { return QString(); }
  int createFromImage(const QString&, int) override { return kUserTextureFailed; }
  int saveAsImage(int) override { return kUserTextureFailed; }
};

}  // namespace testsupport
