#pragma once
// IToolServices: what the tool windows' factories take from the program
// for the hosts of their windows (tool_row.h). The workspace implements it;
// a window whose host needs nothing else builds its host from these.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CUserTextures;
class IBatchHost;
class IBenchmarkHost;
class IDialogFolderHost;
class IHistoryViewHost;
class IRawModuleHost;
class ISePa_ProgramLinks;
class ISePa_TextureDialogs;
class ISeriesLink;
struct SCompareImages;
namespace ColorModule {
class IColorModuleHost;
}

class IToolServices {
 public:
  virtual ~IToolServices() = default;
  // The user folder ("~/Vexo/", with the closing slash).
  virtual QString userFolder() const = 0;
  virtual QString homepage() const = 0;
  // The usage counters' page the statistic window shows.
  virtual QString statisticPage() const = 0;
  // The open series, null without one.
  virtual ISeriesLink* series() const = 0;
  // The picture on display (RGB48, borrowed until the series changes);
  // null without one.
  virtual const uint16_t* currentImage(int* width, int* height) const = 0;
  // The picture file the user chooses through the program's image dialog;
  // empty when cancelled.
  virtual QString selectImageFile() = 0;
  // The program's dialog memory ("lastDialogPath").
  virtual std::unique_ptr<IDialogFolderHost> dialogFolders() = 0;
  // The images the compare dock sets side by side, as the stage stands.
  virtual std::function<SCompareImages()> compareImages() = 0;

  // The hosts of the windows that reach further into the program.
  virtual std::unique_ptr<IHistoryViewHost> historyViewHost() = 0;
  virtual std::unique_ptr<IBenchmarkHost> benchmarkHost() = 0;
  virtual std::unique_ptr<ColorModule::IColorModuleHost> colorModuleHost() = 0;
  virtual std::unique_ptr<IRawModuleHost> rawModuleHost() = 0;
  virtual std::unique_ptr<IBatchHost> batchHost() = 0;
  // The selective painter's AI masks, mask and picture files, and its
  // user textures with their dialogs.
  virtual std::unique_ptr<ISePa_ProgramLinks> selectivePainterLinks() = 0;
  virtual CUserTextures& userTextures() = 0;
  virtual std::unique_ptr<ISePa_TextureDialogs> textureDialogs() = 0;
};
