#pragma once
// Picture resampling: an axis-aligned rectangle of a source image, given by
// float corners, resampled to a destination of a given size.
//
// Every member of the picture family takes the same eleven arguments:
//   destination width, height and stride (pixels from row to row), source
//   width (pixels from row to row, and the column bound) and height, the
//   rectangle's corners x0, y0, x1, y1 in source pixels (all floats; sizes
//   are truncated), then the source and the destination (RGB48; Grey16 for
//   MP_MT_ResampleRect). The caller sizes the destination for
//   height x stride pixels and keeps 0 <= x0 <= x1 <= source width,
//   0 <= y0 <= y1 <= source height.
//
// Destination column i samples the source at x0 + i * (x1 - x0) / width,
// row j at y0 + j * (y1 - y0) / height: no half-pixel centring. Weights are
// 14-bit fixed point; every float-to-integer conversion truncates.
//
// A null pointer, a destination size below 1 or a source size below 1
// writes nothing. Corners outside the source are held inside it: bilinear
// taps clamp to the edge, box spans and copied pixels outside the source
// read as 0. Pixel offsets are 64-bit throughout, so images above
// 715,827,882 pixels are addressed correctly by every member.

#include <cstdint>

// Path choice: a copy when the destination has exactly the rectangle's size,
// the box average when the rectangle is at least twice the destination in
// both axes, bilinear otherwise.
enum class MP_ZoomPath { Copy, Box, Bilinear };
MP_ZoomPath MP_ChooseZoomPath(float dstWidth, float dstHeight, float x0, float y0, float x1, float y1);

// True when the destination or the source holds more than 715,827,882 pixels
// (the largest count whose channel values fit a signed 32-bit index):
// MP_MT_zoomPictureRect then hands the job to MP_SR_MT_zoomDownscaledPicture.
bool MP_ZoomNeedsWideOffsets(float dstWidth, float dstHeight, float srcWidth, float srcHeight);

// Single-threaded choice of copy, box or bilinear.
void MP_zoomPictureRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float x0, float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);
// Rows [first, end) of MP_zoomPictureRect's destination on the calling
// thread, with the values the whole call writes there (so bands made apart,
// as a picture's rows arrive, give the same picture).
void MP_zoomPictureRows(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float x0, float y0, float x1, float y1, const uint16_t* source, uint16_t* destination,
                        int64_t first, int64_t end);
// The source rows that destination row `row` of a rectangle from y0 to y1
// resampled to dstHeight rows may read, by any path of this family or of the
// signed maps' resampler: at most [*top, *bottom], held inside the source.
void MP_ZoomSourceRows(float dstHeight, float srcHeight, float y0, float y1, int64_t row, int64_t* top,
                       int64_t* bottom);
// The same choice with the box and bilinear paths in row bands; the copy runs
// on the calling thread. Very large images go to the super-resolution zoom.
void MP_MT_zoomPictureRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                           float x0, float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);
// The super-resolution engine's zoom for images beyond 32-bit offsets: the
// same paths and results as MP_MT_zoomPictureRect, with one timing line per
// call while the engine log switch is on.
void MP_SR_MT_zoomDownscaledPicture(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                    float srcHeight, float x0, float y0, float x1, float y1,
                                    const uint16_t* source, uint16_t* destination);

void MP_CopyPictureRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float x0, float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);
void MP_ResamplePictureRectBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                    float srcHeight, float x0, float y0, float x1, float y1,
                                    const uint16_t* source, uint16_t* destination);
void MP_ResamplePictureRectBox(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                               float x0, float y0, float x1, float y1, const uint16_t* source,
                               uint16_t* destination);
void MP_MT_ResamplePictureRectBilinear(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                       float srcHeight, float x0, float y0, float x1, float y1,
                                       const uint16_t* source, uint16_t* destination);
void MP_MT_ResamplePictureRectBox(float dstWidth, float dstHeight, float dstStride, float srcWidth,
                                  float srcHeight, float x0, float y0, float x1, float y1, const uint16_t* source,
                                  uint16_t* destination);
// Bilinear resampling of a Grey16 plane, in row bands.
void MP_MT_ResampleRect(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                        float x0, float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);

// The sequence player's film strip: frames scaled to the strip height, laid
// side by side over a grey (0x2E00) strip with a perforated border, written
// as display pixels (stripWidth x stripHeight). With blend, neighbouring
// frames are cross-faded by position. Returns MP_SUCCESS; MP_ZEROPOINTER for
// a null frame list, frame or output, or a frame count below 1;
// MP_NORESOLUTION when a size is below 1 or the frames scale to less than one
// column; MP_OUTOFMEMORY when a work image cannot be allocated. Nothing is
// written to the output unless it succeeds.
int MP_MT_zoomSequenceFrame(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                            const uint16_t* const* frames, uint32_t* output, int blend);
