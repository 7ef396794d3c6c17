#pragma once
// What saving reads of the super-resolution panel: the full-resolution
// render's arguments for a source picture, the quality preset's name and the
// render's memory need. The panel's own implementation replaces this one;
// until then the panel's defaults (after its defaults button) apply, with an
// enlargement factor of 2.

#include <QString>

#include <cstdint>

#include "superresolution/sr_settings.h"

class ISuperResolutionOptions {
 public:
  virtual ~ISuperResolutionOptions();
  // The 61 render arguments for the source (the factor is the panel's
  // target width over the source width).
  virtual SRZoomArgs renderArguments(uint16_t* image, int width, int height) const;
  // The quality-preset combo box's current text.
  virtual QString presetName() const;
  // The render's memory need in megabytes.
  virtual double memoryEstimateMB(int width, int height) const;
};

// The panel's default arguments for a factor.
SRZoomArgs DefaultSRZoomArgs(uint16_t* image, int width, int height, float factor);
