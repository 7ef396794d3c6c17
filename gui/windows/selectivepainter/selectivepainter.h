#pragma once
// The selective painter as the program calls it: the post-processing dock
// runs it on an image and suspends its effects, a render applies them
// through the recipe. CSelectivePainter (selective_painter.h) implements it.

#include <cstdint>
#include <functional>

class ISelectivePainter {
 public:
  virtual ~ISelectivePainter() = default;
  // Runs the window modally on the image (RGB48, not owned); true when its
  // changes were taken over.
  virtual bool Show(const uint16_t* image, int width, int height) = 0;
  // While suspended its effects stay out of the result.
  virtual void SetSuspended(bool on) = 0;
  // The paint a render applies to its image (true when it painted); it does
  // nothing once the window is gone.
  virtual std::function<bool(uint16_t* image, int width, int height)> paintFunction() = 0;
};
