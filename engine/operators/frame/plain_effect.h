#pragma once
// For operators without a blend step (no areas, no layer row): the frame
// instantiates its blending worker for every operator, so such an operator
// derives its colour form from its plain result.

#include <cstdint>

#include "mp_types.h"

template <class Op>
struct MP_PlainAsEffect {
  template <class Row>
  void Effect(const Row& row, int x, const uint16_t* s, const float*, float* E) const {
    uint16_t d[3];
    static_cast<const Op*>(this)->Plain(row, x, s, d);
    for (int k = 0; k < 3; ++k) E[k] = float(d[k]) * MP_U16_TO_FLOAT;
  }
};
