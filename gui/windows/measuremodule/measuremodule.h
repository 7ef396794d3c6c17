#pragma once
// The measuring tool as the program calls it: the post-processing dock runs
// it on an image. CMeasureModule (measure_module.h) implements it.

#include <cstdint>

class IMeasureModule {
 public:
  virtual ~IMeasureModule() = default;
  // Runs the window modally on the image (RGB48, not owned).
  virtual bool Show(const uint16_t* image, int width, int height) = 0;
};
