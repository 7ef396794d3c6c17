#pragma once
// The source colour spaces of the RAW import options: linear RGB of each
// space to CIE XYZ adapted to D50 (Bradford), in the order of the options'
// list (sRGB first), and XYZ (D50) to sRGB. 3 x 3 floats, row-major.

#include <array>

inline constexpr int MP_COLOUR_SPACE_COUNT = 16;

const std::array<float, 9>& ColourSpaceToXYZ(int index);
const std::array<float, 9>& XYZToSRGB();

// The white-balance temperature mirrored about the neutral point of the
// 1000..16500 K scale; other values pass unchanged.
float MirrorWhiteBalanceTemperature(float kelvin);
