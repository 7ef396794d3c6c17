#pragma once
// The main window's side of the tool windows: each adapter answers what its
// window's host interface asks by the main window's own state. The children
// factory hands them to the windows it builds for the window.

#include <memory>

class HDRMainWindow;
struct SWindowActions;
struct SWindowViews;
namespace ColorModule {
class IColorModuleHost;
}
class IBenchmarkHost;
class IDialogFolderHost;
class IHistoryViewHost;
class IMeasureModuleHost;
class IPPPanelServices;
class IRawModuleHost;
class ISePa_TextureDialogs;

std::unique_ptr<IHistoryViewHost> CreateWindowHistoryViewHost(HDRMainWindow& window);
// The post-processing dock's panels: presets dock tiles, the variant browser,
// the image preview, the tool windows, the options, undo and the series.
std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(HDRMainWindow& window, const SWindowViews& views,
                                                            const SWindowActions& actions);
// The main window's dialog memory ("lastDialogPath").
std::unique_ptr<IDialogFolderHost> CreateWindowDialogFolderHost(HDRMainWindow& window);
std::unique_ptr<IMeasureModuleHost> CreateWindowMeasureModuleHost(HDRMainWindow& window);
std::unique_ptr<IBenchmarkHost> CreateWindowBenchmarkHost(HDRMainWindow& window);
// Its dialogs start in the options' first standard folder, else where the
// dialog memory points.
std::unique_ptr<ColorModule::IColorModuleHost> CreateWindowColorModuleHost(HDRMainWindow& window);
std::unique_ptr<IRawModuleHost> CreateWindowRawModuleHost(HDRMainWindow& window, const SWindowViews& views);
// The texture selector's dialogs and picture conversions.
std::unique_ptr<ISePa_TextureDialogs> CreateWindowTextureDialogs(HDRMainWindow& window);
