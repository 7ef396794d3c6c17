#pragma once
// A TIFF held in memory, read with the TIFF library: its messages kept
// quiet (a damaged file is refused by the caller, not told on the console)
// and no single allocation of the library beyond a limit.

#include <cstddef>
#include <cstdint>

typedef struct tiff TIFF;

class CTiffInMemory {
 public:
  // The bytes stay the caller's and must outlive the object.
  CTiffInMemory(const uint8_t* data, size_t size, uint64_t maxSingleAlloc);
  ~CTiffInMemory();
  CTiffInMemory(const CTiffInMemory&) = delete;
  CTiffInMemory& operator=(const CTiffInMemory&) = delete;
  // Null when the library cannot read a directory from the bytes.
  TIFF* tiff() const { return m_pTiff; }

  // The cursor the library reads the bytes through.
  struct SCursor {
    const uint8_t* data;
    uint64_t size;
    uint64_t at;
  };

 private:
  SCursor m_cursor;
  TIFF* m_pTiff = nullptr;
};
