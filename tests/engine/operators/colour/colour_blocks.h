#pragma once
// Blocks and LUTs for the colour operator tests.

#include <functional>
#include <vector>

#include "engine/operators/op_fixture.h"

namespace optest {

// A block maker: the fixture's block, then f.
inline BlockMaker With(std::function<void(MP_Params*)> f) {
  return [f] {
    auto b = Block();
    f(b.get());
    return b;
  };
}

// The identity 3D LUT of edge n, red index fastest.
inline std::vector<float> IdentityLut(int n) {
  std::vector<float> lut;
  for (int b = 0; b < n; ++b)
    for (int g = 0; g < n; ++g)
      for (int r = 0; r < n; ++r)
        for (int c : {r, g, b}) lut.push_back(float(c) / float(n - 1));
  return lut;
}

}  // namespace optest
