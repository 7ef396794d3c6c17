#pragma once
// The frame every alignment pass shares: work buffers, the exposure's
// smoothed threshold bitmap, the congruence before and after, acceptance.

#include <cstdint>
#include <memory>

struct MP_AlignFrame {
  int group = -1;
  int width = 0, height = 0;
  const uint8_t* referenceBitmap = nullptr;
  uint8_t* bitmap = nullptr;
  uint8_t* scratch = nullptr;
  uint16_t* copy = nullptr;
  float low = 0.0f, mid = 0.0f, high = 0.0f;
  double start = 0.0;
  struct FreeLarge {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], FreeLarge> own;  // the buffers when the caller gives none

  // Null checks (-2) and buffers (-1); 0 when the pass can go on.
  int Begin(int group, void* workBuffer, const uint16_t* reference, const uint16_t* exposure, int width,
            int height, const uint8_t* referenceBitmap);
  // Builds the bitmap of `image` (thresholds kept), smoothed when asked.
  void BuildBitmap(const uint16_t* image, bool smooth);
  // -3 when the thresholds show too little information, else 0.
  int CheckInformation() const;
  float Congruence() const;
  // Rebuilds the bitmap from the working copy and returns its congruence.
  float CongruenceOfCopy(bool smooth);
  bool Improved(float c0, float c1) const;
  // Copies the working copy into the exposure.
  void Commit(uint16_t* exposure) const;
  // Writes the congruences out, prints the pass's timing line
  // ("<name> before -> after | Time: ms") and returns the result.
  int End(const char* name, int result, float before, float after, float* c0, float* c1) const;
};
