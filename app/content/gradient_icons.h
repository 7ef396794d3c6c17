#pragma once
// Gradient masks for a painting tool: one of 88 small brightness-gradient
// icons ("Gradient01".."Gradient88") scaled to a mask's size, softened and
// combined with the mask (replace, maximum or minimum).

#include <QImage>

#include <cstdint>

inline constexpr int kGradientIconCount = 88;
inline constexpr int kGradientIconSide = 80;

// The icon picture of `index` (1..88): the icon theme's "Gradient%02d" when
// the theme has it and a GUI application runs, else the program's own
// drawing of that gradient. A null image for an index outside 1..88.
QImage GradientIconImage(int index);
// The program's own drawing: eight directions of eleven gradient shapes.
QImage DrawGradientIcon(int index);

// Combines the green channel of the icon picture (taken as 80 x 80, high byte
// from each 8-bit channel), scaled to w x h and blurred with two box passes
// of kernel size trunc(max(w, h) / 20) + 1, with the mask: mode 0 replace,
// 1 maximum, 2 minimum, any other mode leaves it. Nothing is written when a
// work block cannot be allocated or the picture is null.
void CombineGradientMask(const QImage& icon, uint16_t* mask, int width, int height, int mode);
// The whole operation; nothing happens for a null mask or an index outside 1..88.
void CreateGradientImage(int index, uint16_t* mask, int width, int height, int mode);
