#include "project/run_length_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kBlockBytes = 2 * 65535;  // input bytes per block: two stored blocks
constexpr size_t kStoredMax = 65535;       // bytes of one stored block
constexpr int kLiteralLengthSymbols = 286;
constexpr int kDistanceSymbols = 2;  // distance 1 only, in a complete code
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kMinRun = 3;
constexpr size_t kMaxRun = 258;
// A token below this is a literal byte, from it on a run of (token - kRunToken).
constexpr uint16_t kRunToken = 256;

// The order in which a block header gives the code-length code's lengths.
constexpr uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};

// Symbol and extra bits of every match length 3..258.
struct SLengthCode {
  uint16_t symbol = 0;
  uint8_t extraBits = 0;
  uint16_t extra = 0;
};

const std::array<SLengthCode, kMaxRun + 1>& LengthCodes() {
  static const std::array<SLengthCode, kMaxRun + 1> table = [] {
    static const uint16_t base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const uint8_t bits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<SLengthCode, kMaxRun + 1> t{};
    for (int s = 0; s < 29; ++s) {
      // 258 has a symbol of its own, so the one before it stops at 257.
      const int end = s == 28 ? 259 : std::min(base[s] + (1 << bits[s]), 258);
      for (int length = base[s]; length < end; ++length)
        t[size_t(length)] = {uint16_t(257 + s), bits[s], uint16_t(length - base[s])};
    }
    return t;
  }();
  return table;
}

// Lengths of a Huffman code for `freq` of at most `limit` bits. At least two
// symbols get a code, so that every code is complete; when the tree grows
// too deep, the frequencies are halved (used symbols stay used) and the code
// is built again.
void CodeLengths(const uint32_t* freq, int n, int limit, uint8_t* lengths) {
  std::vector<uint32_t> f(freq, freq + n);
  int used = int(std::count_if(f.begin(), f.end(), [](uint32_t v) { return v > 0; }));
  for (int s = 0; s < n && used < 2; ++s)
    if (f[size_t(s)] == 0) {
      f[size_t(s)] = 1;
      ++used;
    }
  std::vector<int> leaves;
  std::vector<uint32_t> weight(size_t(2 * n));
  std::vector<int> parent(size_t(2 * n)), depth(size_t(2 * n));
  for (;;) {
    leaves.clear();
    for (int s = 0; s < n; ++s)
      if (f[size_t(s)] > 0) leaves.push_back(s);
    std::stable_sort(leaves.begin(), leaves.end(), [&](int a, int b) { return f[size_t(a)] < f[size_t(b)]; });
    const int m = int(leaves.size());
    for (int i = 0; i < m; ++i) weight[size_t(i)] = f[size_t(leaves[size_t(i)])];
    // Two queues: the sorted leaves, and the inner nodes as they are made
    // (in order of weight by construction).
    int leaf = 0, inner = m;
    auto smallest = [&](int made) {
      if (leaf < m && (inner >= made || weight[size_t(leaf)] <= weight[size_t(inner)])) return leaf++;
      return inner++;
    };
    for (int k = m; k < 2 * m - 1; ++k) {
      const int a = smallest(k), b = smallest(k);
      weight[size_t(k)] = weight[size_t(a)] + weight[size_t(b)];
      parent[size_t(a)] = parent[size_t(b)] = k;
    }
    int deepest = 0;
    depth[size_t(2 * m - 2)] = 0;
    for (int k = 2 * m - 3; k >= 0; --k) {
      depth[size_t(k)] = depth[size_t(parent[size_t(k)])] + 1;
      deepest = std::max(deepest, depth[size_t(k)]);
    }
    if (deepest <= limit) {
      std::fill(lengths, lengths + n, uint8_t(0));
      for (int i = 0; i < m; ++i) lengths[leaves[size_t(i)]] = uint8_t(depth[size_t(i)]);
      return;
    }
    for (uint32_t& v : f)
      if (v > 0) v = (v >> 1) | 1;
  }
}

// The canonical codes of `lengths`, bit-reversed for a writer that fills
// bytes from their lowest bit.
void CanonicalCodes(const uint8_t* lengths, int n, uint16_t* codes) {
  int count[16] = {};
  for (int s = 0; s < n; ++s) ++count[lengths[s]];
  count[0] = 0;
  int next[16] = {};
  for (int bits = 1, code = 0; bits < 16; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  for (int s = 0; s < n; ++s) {
    const int len = lengths[s];
    if (len == 0) {
      codes[s] = 0;
      continue;
    }
    const int code = next[len]++;
    int reversed = 0;
    for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1) << (len - 1 - b);
    codes[s] = uint16_t(reversed);
  }
}

// Bits into bytes from the lowest bit up, 32 at a time.
class CBitWriter {
 public:
  explicit CBitWriter(uint8_t* out) : m_out(out) {}
  void put(uint32_t value, int bits) {
    m_bits |= uint64_t(value) << m_count;
    m_count += bits;
    if (m_count >= 32) {
      const uint32_t word = uint32_t(m_bits);
      std::memcpy(m_out, &word, 4);
      m_out += 4;
      m_bits >>= 32;
      m_count -= 32;
    }
  }
  // Pads to a whole byte and writes every pending byte out.
  void align() {
    m_count = (m_count + 7) & ~7;
    while (m_count > 0) {
      *m_out++ = uint8_t(m_bits);
      m_bits >>= 8;
      m_count -= 8;
    }
  }
  void bytes(const uint8_t* data, size_t n) {
    std::memcpy(m_out, data, n);
    m_out += n;
  }
  uint8_t* position() const { return m_out; }
  // Starts the buffer over; the pending bits stay pending.
  void rewind(uint8_t* out) { m_out = out; }

 private:
  uint64_t m_bits = 0;
  int m_count = 0;
  uint8_t* m_out;
};

// One code-length symbol of a block header with its extra bits.
struct SCodeLengthToken {
  uint8_t symbol;
  uint8_t extraBits;
  uint8_t extra;
};

// The literal/length and distance code lengths as code-length symbols, runs
// of zeros and repeats folded.
std::vector<SCodeLengthToken> FoldLengths(const uint8_t* lengths, int n) {
  std::vector<SCodeLengthToken> out;
  int i = 0;
  while (i < n) {
    const uint8_t v = lengths[i];
    int run = 1;
    while (i + run < n && lengths[i + run] == v) ++run;
    i += run;
    if (v == 0) {
      while (run >= 11) {
        const int r = std::min(run, 138);
        out.push_back({18, 7, uint8_t(r - 11)});
        run -= r;
      }
      if (run >= 3) {
        out.push_back({17, 3, uint8_t(run - 3)});
        run = 0;
      }
    } else {
      out.push_back({v, 0, 0});
      --run;
      while (run >= 3) {
        const int r = std::min(run, 6);
        out.push_back({16, 2, uint8_t(r - 3)});
        run -= r;
      }
    }
    for (; run > 0; --run) out.push_back({v, 0, 0});
  }
  return out;
}

// The tokens of bytes[begin, end): literals, and runs of the byte before
// them of at least kMinRun bytes. `freq` counts the literal/length symbols.
size_t Tokenize(const uint8_t* bytes, size_t begin, size_t end, uint16_t* tokens, uint32_t* freq) {
  const std::array<SLengthCode, kMaxRun + 1>& codes = LengthCodes();
  size_t n = 0, i = begin;
  if (i == 0 && i < end) {
    tokens[n++] = bytes[0];
    ++freq[bytes[0]];
    i = 1;
  }
  while (i < end) {
    const uint8_t previous = bytes[i - 1];
    if (i + kMinRun <= end && bytes[i] == previous && bytes[i + 1] == previous && bytes[i + 2] == previous) {
      const size_t most = std::min(kMaxRun, end - i);
      size_t run = kMinRun;
      uint64_t same = 0x0101010101010101ull * previous;
      while (run + 8 <= most) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i + run, 8);
        const uint64_t differ = word ^ same;
        if (differ != 0) {
          run += size_t(__builtin_ctzll(differ)) / 8;
          break;
        }
        run += 8;
      }
      if (run + 8 > most)
        while (run < most && bytes[i + run] == previous) ++run;
      tokens[n++] = uint16_t(kRunToken + run);
      ++freq[codes[run].symbol];
      i += run;
    } else {
      tokens[n++] = bytes[i];
      ++freq[bytes[i]];
      ++i;
    }
  }
  return n;
}

// Writes bytes[begin, end) as stored blocks.
void WriteStored(CBitWriter& out, const uint8_t* bytes, size_t begin, size_t end, bool last) {
  for (size_t at = begin; at < end;) {
    const size_t n = std::min(kStoredMax, end - at);
    out.put(last && at + n == end ? 1 : 0, 1);
    out.put(0, 2);
    out.align();
    const uint8_t header[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)};
    out.bytes(header, 4);
    out.bytes(bytes + at, n);
    at += n;
  }
}

// Writes bytes[begin, end) as one block: Huffman-coded tokens, or stored
// when the code is not clearly shorter.
void WriteBlock(CBitWriter& out, const uint8_t* bytes, size_t begin, size_t end, bool last, uint16_t* tokens) {
  const std::array<SLengthCode, kMaxRun + 1>& runs = LengthCodes();
  uint32_t freq[kLiteralLengthSymbols] = {};
  const size_t count = Tokenize(bytes, begin, end, tokens, freq);
  freq[kEndOfBlock] = 1;
  uint8_t lengths[kLiteralLengthSymbols + kDistanceSymbols];
  CodeLengths(freq, kLiteralLengthSymbols, 15, lengths);
  int literals = kLiteralLengthSymbols;
  while (literals > 257 && lengths[literals - 1] == 0) --literals;
  // Distance 1 and an unused second code: one bit a run.
  uint8_t* distance = lengths + literals;
  distance[0] = distance[1] = 1;
  const std::vector<SCodeLengthToken> folded = FoldLengths(lengths, literals + kDistanceSymbols);
  uint32_t headerFreq[kCodeLengthSymbols] = {};
  for (const SCodeLengthToken& t : folded) ++headerFreq[t.symbol];
  uint8_t headerLengths[kCodeLengthSymbols];
  CodeLengths(headerFreq, kCodeLengthSymbols, 7, headerLengths);
  int sent = kCodeLengthSymbols;
  while (sent > 4 && headerLengths[kCodeLengthOrder[sent - 1]] == 0) --sent;

  // Size of either form in bits, to pick the shorter.
  uint64_t bits = 3 + 5 + 5 + 4 + 3 * uint64_t(sent);
  for (const SCodeLengthToken& t : folded) bits += headerLengths[t.symbol] + t.extraBits;
  for (int s = 0; s < kLiteralLengthSymbols; ++s) bits += uint64_t(freq[s]) * lengths[s];
  for (int s = 257; s < kLiteralLengthSymbols; ++s) {
    if (freq[s] == 0) continue;
    // Extra bits and the distance bit of every run of this symbol.
    const int index = s - 257;
    const int extraBits = index < 8 || index == 28 ? 0 : (index - 4) / 4;
    bits += uint64_t(freq[s]) * uint64_t(extraBits + 1);
  }
  const size_t blocks = (end - begin + kStoredMax - 1) / kStoredMax;
  const uint64_t storedBits = uint64_t(end - begin) * 8 + uint64_t(blocks) * (3 + 7 + 32);
  // A block whose code saves less than a sixteenth is stored: decoding it is
  // then a copy instead of a table lookup a byte (several times faster to
  // load), for a file at most that much larger. The noisy low bytes of
  // photographs' samples leave many blocks so.
  if (bits >= storedBits - storedBits / 16) {
    WriteStored(out, bytes, begin, end, last);
    return;
  }

  uint16_t codes[kLiteralLengthSymbols + kDistanceSymbols];
  CanonicalCodes(lengths, literals, codes);
  uint16_t headerCodes[kCodeLengthSymbols];
  CanonicalCodes(headerLengths, kCodeLengthSymbols, headerCodes);
  out.put(last ? 1 : 0, 1);
  out.put(2, 2);
  out.put(uint32_t(literals - 257), 5);
  out.put(uint32_t(kDistanceSymbols - 1), 5);
  out.put(uint32_t(sent - 4), 4);
  for (int k = 0; k < sent; ++k) out.put(headerLengths[kCodeLengthOrder[k]], 3);
  for (const SCodeLengthToken& t : folded) {
    out.put(headerCodes[t.symbol], headerLengths[t.symbol]);
    if (t.extraBits > 0) out.put(t.extra, t.extraBits);
  }
  for (size_t k = 0; k < count; ++k) {
    const uint16_t t = tokens[k];
    if (t < kRunToken) {
      out.put(codes[t], lengths[t]);
    } else {
      const SLengthCode& c = runs[t - kRunToken];
      // Symbol, extra bits and the distance code (0) at once: at most 21 bits.
      out.put(uint32_t(codes[c.symbol]) | (uint32_t(c.extra) << lengths[c.symbol]),
              lengths[c.symbol] + c.extraBits + 1);
    }
  }
  out.put(codes[kEndOfBlock], lengths[kEndOfBlock]);
}

}  // namespace

bool RunLengthDeflate(const uint8_t* bytes, size_t length, const RunLengthDeflateSink& sink, size_t portion) {
  portion = std::max<size_t>(portion, 1);
  std::vector<uint8_t> buffer;
  std::vector<uint16_t> tokens;
  try {
    // A block never takes more than its stored form.
    buffer.resize(portion + kBlockBytes + kBlockBytes / kStoredMax * 8 + 64);
    tokens.resize(kBlockBytes);
  } catch (const std::bad_alloc&) {
    return false;
  }
  CBitWriter out(buffer.data());
  // CMF and FLG: deflate with a 32 KiB window, the fastest level, no dictionary.
  const uint8_t header[2] = {0x78, 0x01};
  out.bytes(header, 2);
  uint32_t adler = 1;
  if (length == 0) {
    // One fixed-code block holding the end of block alone.
    out.put(1, 1);
    out.put(1, 2);
    out.put(0, 7);
  }
  for (size_t at = 0; at < length;) {
    const size_t end = std::min(length, at + kBlockBytes);
    WriteBlock(out, bytes, at, end, end == length, tokens.data());
    adler = libdeflate_adler32(adler, bytes + at, end - at);
    at = end;
    const size_t made = size_t(out.position() - buffer.data());
    if (made >= portion && at < length) {
      if (!sink(buffer.data(), made)) return false;
      out.rewind(buffer.data());
    }
  }
  out.align();
  const uint8_t trailer[4] = {uint8_t(adler >> 24), uint8_t(adler >> 16), uint8_t(adler >> 8), uint8_t(adler)};
  out.bytes(trailer, 4);
  return sink(buffer.data(), size_t(out.position() - buffer.data()));
}
