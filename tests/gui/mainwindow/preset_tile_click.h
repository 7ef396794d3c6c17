#pragma once
// Under a real X server: scrolls the presets dock to a
// category's last tile and clicks it, as a user would. Null when no tile has
// the category.

#include <QScrollArea>
#include <QTest>

#include "windows/exposure/exposure_dock.h"
#include "windows/presets/presets_dock.h"
#include "windows/presets/preset_tile.h"
#include "postprocessing/post_processing.h"

inline HDRPresetGroupBox* ClickPresetTile(HDRPresetsDockWidget* dock, const QString& category) {
  HDRPresetGroupBox* tile = nullptr;
  for (HDRPresetGroupBox* t : dock->m_pPresetGroupBoxes)
    if (t->m_pPostProcessing->m_strCategory == category) tile = t;
  if (!tile) return nullptr;
  dock->m_pScrollArea->ensureWidgetVisible(tile);
  QTest::qWait(100);
  QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
  QTest::qWait(300);
  return tile;
}
