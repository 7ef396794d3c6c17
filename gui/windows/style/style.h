#pragma once
// The interface style window as the program calls it: the style menu's own
// colour choice. HDRStyleSelectWindow (style_window.h) implements it.

class IStyleSelectWindow {
 public:
  virtual ~IStyleSelectWindow() = default;
  // Runs the window modally on the stored values; discarding leaves them
  // unchanged.
  virtual void chooseStyle(int& colour, bool& rounded) = 0;
};
