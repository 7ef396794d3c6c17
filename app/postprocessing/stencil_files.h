#pragma once
// The stencil painter's stored corrections as plain data: one clone-stamp
// record, the ".sec" exchange file the user imports and exports, and the
// stencil keys of the post-processing dock's project section
// ("PostProcessingDock/StencilAmount", one "PostProcessingDock/Stencil<i>/"
// group each, "PostProcessingDock/StencilActive"). The painter applies what
// the readers give.
//
// Positions are fractions of the image width and height, radii fractions of
// the shorter side, so one set applies to the preview and to the full image.

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "services/pp_services.h"

class QSettings;

enum { eMAX_STENCILS = PP_MAX_STENCILS };

struct SStencil {
  bool bFindBestMatch = true;
  float fRadiusRel = 0.025f;
  float fOpacity = 1.0f;  // stored and exchanged, not applied
  QPointF fPntDstPosRel{0.5, 0.5};
  QPointF fPntSrcPosRel{0.5, 0.5};

  // The five keys in the settings' current group; a missing or unreadable
  // key keeps the current value.
  void Save(QSettings& settings) const;
  void Load(const QSettings& settings);
};

// --- The exchange file ---------------------------------------------------------------------

// The stencils of the slots in use by slot index; a null entry is a free slot.
using TStencilSlotRecords = std::array<const SStencil*, eMAX_STENCILS>;

// Writes the exchange file (an existing file is replaced); false when it
// could not be written completely.
bool WriteStencilExchangeFile(const QString& path, const TStencilSlotRecords& records);

enum class EStencilImport { eLoaded, eWrongVersion, eNoStencils };
struct SStencilImport {
  EStencilImport eResult = EStencilImport::eWrongVersion;
  // The stencils of the slots in use in slot order (at most eMAX_STENCILS),
  // when loaded.
  std::vector<SStencil> stencils;
};
// Reads an exchange file: another major version or a slot count outside
// 1..500 give no stencils.
SStencilImport ReadStencilExchangeFile(const QString& path);

// --- The project keys ----------------------------------------------------------------------

struct SStencilProjectKeys {
  std::vector<SStencil> stencils;  // at most eMAX_STENCILS
  std::optional<bool> active;      // the dock's stencil switch, when stored
};

void WriteStencilProjectKeys(QSettings& settings, const std::vector<SStencil>& stencils, bool active);
// A stored count above the painter's slots reads no further than them;
// each value counts only when it reads as a finite number.
SStencilProjectKeys ReadStencilProjectKeys(const QSettings& settings);
