#pragma once
// The stencil painter as the program calls it: the post-processing dock runs
// it on the result and keeps its stencils in the project, the recipe takes
// its stencil list, the shortcut table reaches its keys. CStencilPainter
// (stencil_painter.h) implements it.

#include <cstdint>

class CShortcutManager;
struct SStencil;
struct SStencilList;

class IStencilPainter {
 public:
  virtual ~IStencilPainter() = default;
  // Runs the window modally on the image (RGB48, not owned); false when it
  // could not run or the program closed it.
  virtual bool Show(const uint16_t* image, int width, int height) = 0;
  virtual void Clear() = 0;
  virtual void SetShortcuts(CShortcutManager* manager) = 0;
  virtual unsigned GetStencilCount() const = 0;
  virtual const SStencil& GetStencil(unsigned i) = 0;
  virtual void SetStencil(unsigned i, const SStencil& stencil) = 0;
  // What a render applies (null: none).
  virtual const SStencilList* GetStencils() = 0;
};
