#pragma once

#include <cstdint>

namespace tarvelo {

// A colour as red, green and blue in the low three bytes (red lowest). Values
// with the top bit set name a colour of the desktop theme.
using TColor = std::uint32_t;

constexpr TColor ColoreRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}

constexpr TColor clBtnFace = 0x8000000Fu; // the theme's button-face (window background) colour

} // namespace tarvelo
