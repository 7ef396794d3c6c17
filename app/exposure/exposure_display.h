#pragma once
// Turning engine images into display images: every RGB48 picture the program
// shows is rendered into the shared 32-bit work buffer and handed out as an
// image; the frame colour of the image preview is kept beside that buffer.
// One conversion at a time (the GUI thread).

#include <QImage>

#include <cstdint>

// The shared display work buffer (0xAARRGGBB pixels, grow-only) and the
// frame colour (red, green, blue) the views paint around the image.
extern uint32_t* g_pExposureWorkBuffer;
extern uint8_t g_ucFrameColor[3];

// The work buffer grown to at least `pixels` display pixels (null when that
// allocation fails; the old buffer is gone then), and its release.
uint32_t* EnsureExposureWorkBuffer(uint64_t pixels);
void FreeExposureWorkBuffer();

// Largest size of the reference aspect inside the requested box: when both
// given values lie in 1..reference, reduces one of them (truncating) to the
// reference aspect; otherwise sets both to the reference size. Returns
// whether either given value was above 0.
bool AdjustSizeToAspect(int* width, int* height, int referenceWidth, int referenceHeight);

// Renders the whole image at the target size (reduced only by the display
// size limits) into the work buffer, through the view curve when the
// options' view gamma and the exposure edit mode are both on, and returns a
// copy as an image (ARGB32). A null image or an empty size gives a null image.
QImage ScaleRGB48ToPixmap(const uint16_t* image, int width, int height, int targetWidth, int targetHeight);

// Renders the image's histogram picture at most at the target size (each
// side limited to the image's) with the five switches (luminance, red,
// green, blue, cumulative) and the full grid, and sets the frame colour to
// (46, 46, 46).
QImage RenderRGB48ToPixmap(const uint16_t* image, int width, int height, int maxWidth, int maxHeight,
                           bool luminance, bool red, bool green, bool blue, bool cumulative);
