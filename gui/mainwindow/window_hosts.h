#pragma once
// The main window's side of the tool windows: the services their factories
// take (IToolServices, windows/common/tool_services.h) with the hosts of
// the windows that ask more of the program, each answering by the main
// window's own state; and the post-processing dock's panel services.

#include <memory>

class CMainWindowChildren;
class HDRMainWindow;
struct SWindowActions;
struct SWindowViews;
class IBatchHost;
class IPPPanelServices;
class IToolServices;

// `children`: the usage counters the statistic window shows.
std::unique_ptr<IToolServices> CreateWindowToolServices(HDRMainWindow& window, const SWindowViews& views,
                                                        const SWindowActions& actions,
                                                        const CMainWindowChildren& children);
// The post-processing dock's panels: presets dock tiles, the variant browser,
// the image preview, the tool windows, the options, undo and the series.
std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(HDRMainWindow& window, const SWindowViews& views,
                                                            const SWindowActions& actions);
// The batch window's host: the HDR operator dock, the presets dock, the
// options and the writers.
std::unique_ptr<IBatchHost> CreateWindowBatchHost(HDRMainWindow& window, const SWindowViews& views);
