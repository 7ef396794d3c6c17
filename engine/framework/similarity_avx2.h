#pragma once
// Entries of the similarity table computed with AVX2 instead of gathered
// from its half megabyte.

#include <immintrin.h>

#include "mp_types.h"

// Eight entries of a table filled by MP_FillSimilarityRange with `eps`, at
// the differences d = value - centre: entry ZERO + d holds f(d) for d >= 0
// and f(-1 - d) below, f(i) = 1 / (i / 65535 + eps). The fill's operations
// in its order (no fused multiply-add), so the table's bits.
__attribute__((target("avx2"), always_inline)) inline __m256 MP_Similarity8Avx2(__m256i d, float eps) {
  const __m256i i = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31));
  const __m256 t =
      _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(i), _mm256_set1_ps(MP_U16_TO_FLOAT)), _mm256_set1_ps(eps));
  return _mm256_div_ps(_mm256_set1_ps(1.0f), t);
}
