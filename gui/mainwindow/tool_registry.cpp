#include "mainwindow/tool_registry.h"

#include "windows/about/about_window.h"
#include "windows/batch/batch_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/colormodule/color_module.h"
#include "windows/compare/compare_dock.h"
#include "windows/crop/crop_window.h"
#include "windows/geometry/geometry_painter.h"
#include "windows/historyview/history_view.h"
#include "windows/measuremodule/measure_module.h"
#include "windows/panorama/panorama_view.h"
#include "windows/presetpickers/preset_pickers.h"
#include "windows/presets/presets_dock_combine.h"
#include "windows/rawformat/rawformat_window.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/sequence/sequence_player.h"
#include "windows/shortcuts/shortcut_window.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/statistic/statistic_window.h"
#include "windows/stencil/stencil_painter.h"
#include "windows/style/style_window.h"
#include "windows/texture/texture_selector.h"
#include "windows/timeline/timeline_dock.h"
#include "windows/variantbrowser/variant_browser.h"

std::vector<SToolRow> ToolRegistry() {
  return {AboutToolRow(),           ShortcutToolRow(),         RawformatToolRow(),       TMStyleToolRow(),
          GrainDefaultToolRow(),    GradientToolRow(),         StyleSelectToolRow(),     PanoramaToolRow(),
          HistoryToolRow(),         VariantBrowserToolRow(),   GeometryPainterToolRow(), StencilPainterToolRow(),
          SequencePlayerToolRow(),  CompareDockToolRow(),      TimelineDockToolRow(),    RawModuleToolRow(),
          ColorModuleToolRow(),     SelectivePainterToolRow(), MeasureModuleToolRow(),   SRCompareToolRow(),
          TextureSelectorToolRow(), StatisticToolRow(),        BenchmarkToolRow(),       CropToolRow(),
          BatchToolRow(),           PresetCombineToolRow()};
}
