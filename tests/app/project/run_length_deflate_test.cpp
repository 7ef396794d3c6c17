// The run-length zlib encoder of the side files: what it makes is read back
// by zlib and by libdeflate for every kind of input (empty, tiny, runs of
// every length, noise that is stored, one plane, skewed byte counts that
// need the code lengths limited), across block and portion boundaries;
// blocks the code barely shrinks are stored; a sink that refuses stops it.

#include <libdeflate.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "project/run_length_deflate.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Noise(size_t n, unsigned seed) {
  std::mt19937 r(seed);
  Bytes v(n);
  for (auto& b : v) b = uint8_t(r());
  return v;
}

// 16-bit samples of a smooth ramp with a noisy lowest byte, as photographs.
Bytes Samples(size_t pixels) {
  std::mt19937 r(3);
  Bytes v;
  v.reserve(pixels * 2);
  for (size_t i = 0; i < pixels; ++i) {
    const uint16_t s = uint16_t(20000 + (i % 6000) * 3 + (r() % 64));
    v.push_back(uint8_t(s));
    v.push_back(uint8_t(s >> 8));
  }
  return v;
}

// Runs of every length from 1 to 300 of alternating values.
Bytes EveryRunLength() {
  Bytes v;
  for (int length = 1; length <= 300; ++length) v.insert(v.end(), size_t(length), uint8_t(length & 1 ? 7 : 200));
  return v;
}

// Byte counts along the Fibonacci numbers, shuffled: a plain Huffman code
// of them is 22 bits deep, beyond what a block may use.
Bytes Skewed() {
  Bytes v;
  uint32_t a = 1, b = 1;
  for (int k = 0; k < 23; ++k) {
    v.insert(v.end(), a, uint8_t(k * 11));
    const uint32_t next = a + b;
    a = b;
    b = next;
  }
  std::shuffle(v.begin(), v.end(), std::mt19937(5));
  return v;
}

Bytes Encode(const Bytes& in, size_t portion, std::vector<size_t>* portions = nullptr) {
  Bytes out;
  const bool ok = RunLengthDeflate(
      in.data(), in.size(),
      [&](const uint8_t* data, size_t n) {
        if (portions) portions->push_back(n);
        out.insert(out.end(), data, data + n);
        return true;
      },
      portion);
  EXPECT_TRUE(ok);
  return out;
}

struct SInput {
  const char* name;
  Bytes bytes;
};

TEST(RunLengthDeflate, ZlibAndLibdeflateReadBackEveryKindOfInput) {
  const SInput inputs[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"two equal", {9, 9}},
      {"three equal", {9, 9, 9}},
      {"four equal", {9, 9, 9, 9}},
      {"run at the start", Bytes(1000, 0)},
      {"noise", Noise(700000, 1)},
      {"zeros over several blocks", Bytes((size_t(3) << 17) + 7, 0)},
      {"samples", Samples(400000)},
      {"every run length", EveryRunLength()},
      {"skewed counts", Skewed()},
  };
  for (const SInput& in : inputs) {
    for (const size_t portion : {size_t(1), size_t(100000), size_t(1) << 20}) {
      SCOPED_TRACE(std::string(in.name) + ", portion " + std::to_string(portion));
      const Bytes stream = Encode(in.bytes, portion);
      ASSERT_GE(stream.size(), 6u);
      // zlib, which the byte-array compression uses.
      Bytes back(in.bytes.size() + 1, 0xAA);
      uLongf n = uLongf(back.size());
      ASSERT_EQ(uncompress(back.data(), &n, stream.data(), uLong(stream.size())), Z_OK);
      back.resize(n);
      EXPECT_TRUE(back == in.bytes);
      // libdeflate, which the side-file reader uses.
      Bytes again(in.bytes.size() + 1, 0x55);
      size_t produced = 0;
      libdeflate_decompressor* d = libdeflate_alloc_decompressor();
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(libdeflate_zlib_decompress(d, stream.data(), stream.size(), again.data(), again.size(), &produced),
                LIBDEFLATE_SUCCESS);
      libdeflate_free_decompressor(d);
      again.resize(produced);
      EXPECT_TRUE(again == in.bytes);
    }
  }
}

TEST(RunLengthDeflate, PlanesShrinkAndNoiseBarelyGrows) {
  const Bytes zeros(size_t(8) << 20, 0);
  EXPECT_LT(Encode(zeros, size_t(1) << 20).size(), zeros.size() / 200);
  const Bytes noise = Noise(size_t(1) << 20, 2);
  // Stored blocks: 5 bytes per 65535 and the stream's own 6.
  EXPECT_LE(Encode(noise, size_t(1) << 20).size(), noise.size() + noise.size() / 65535 * 5 + 5 + 6 + 8);
  // Photograph-like samples: no longer than zlib's run-length strategy
  // makes them (the same kind of stream), but for the sixteenth a block may
  // give up to be stored (these samples' blocks save about 4 %).
  const Bytes samples = Samples(1 << 20);
  std::vector<uint8_t> reference(compressBound(uLong(samples.size())));
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE), Z_OK);
  z.next_in = const_cast<Bytef*>(samples.data());
  z.avail_in = uInt(samples.size());
  z.next_out = reference.data();
  z.avail_out = uInt(reference.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  const size_t zlibSize = z.total_out;
  deflateEnd(&z);
  const size_t size = Encode(samples, size_t(1) << 20).size();
  EXPECT_LE(size, samples.size() + samples.size() / 65535 * 5 + 5 + 6 + 8);
  EXPECT_LE(size, zlibSize + zlibSize / 16);
}

// Bytes drawn evenly from the first `symbols` values: a code of them saves
// 1 - log2(symbols) / 8 of the stored size.
Bytes Alphabet(size_t n, unsigned symbols, unsigned seed) {
  std::mt19937 r(seed);
  Bytes v(n);
  for (auto& b : v) b = uint8_t(r() % symbols);
  return v;
}

TEST(RunLengthDeflate, BlocksThatTheCodeBarelyShrinksAreStored) {
  // 200 values save 4.5 %, less than a sixteenth: stored, a copy to load.
  const Bytes nearlyNoise = Alphabet(size_t(1) << 20, 200, 4);
  const Bytes stored = Encode(nearlyNoise, size_t(1) << 20);
  EXPECT_GE(stored.size(), nearlyNoise.size());
  EXPECT_LE(stored.size(), nearlyNoise.size() + nearlyNoise.size() / 65535 * 5 + 5 + 6 + 8);
  // 128 values save 12.5 %: coded.
  const Bytes sevenBits = Alphabet(size_t(1) << 20, 128, 5);
  EXPECT_LT(Encode(sevenBits, size_t(1) << 20).size(), sevenBits.size() - sevenBits.size() / 10);
  for (const Bytes* in : {&nearlyNoise, &sevenBits}) {
    const Bytes stream = Encode(*in, size_t(1) << 20);
    Bytes back(in->size(), 0);
    uLongf n = uLongf(back.size());
    ASSERT_EQ(uncompress(back.data(), &n, stream.data(), uLong(stream.size())), Z_OK);
    EXPECT_TRUE(n == in->size() && back == *in);
  }
}

TEST(RunLengthDeflate, PortionsComeInOrderAndARefusalStops) {
  const Bytes samples = Samples(1 << 20);
  std::vector<size_t> portions;
  Encode(samples, 100000, &portions);
  ASSERT_GT(portions.size(), 3u);
  for (size_t k = 0; k + 1 < portions.size(); ++k) EXPECT_GE(portions[k], 100000u) << k;
  int calls = 0;
  EXPECT_FALSE(RunLengthDeflate(
      samples.data(), samples.size(),
      [&](const uint8_t*, size_t) {
        ++calls;
        return false;
      },
      100000));
  EXPECT_EQ(calls, 1);
}

}  // namespace
