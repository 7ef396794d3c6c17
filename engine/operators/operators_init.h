#pragma once
// Start-up and shutdown of the operator families: the registry, the Mandelbrot
// image built once at start-up and the create-mask buffer.

#include <cstdint>

// Registers every family's drivers, then renders MP_MandelbrotImage.
void MP_OperatorsInit();
// Frees the create-mask buffer (its release logs one line); safe to repeat.
void MP_OperatorsRelease();

// RGB48, 250 x 250, rendered once by the Mandelbrot operator at start-up and
// read by the graph renderer.
inline constexpr int MP_MANDELBROT_IMAGE_SIZE = 250;
extern uint16_t MP_MandelbrotImage[MP_MANDELBROT_IMAGE_SIZE * MP_MANDELBROT_IMAGE_SIZE * 3];
