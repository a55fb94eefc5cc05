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

// A persistent drawing surface. Coordinates are pixels, x to the right and y
// downward.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetPenColor(TColor colour) = 0;
    virtual void SetBrushColor(TColor colour) = 0;
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // Outline in the pen colour, inside in the brush colour.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
};

// An image with its canvas: a size in pixels and a surface to draw on.
class TImage {
public:
    virtual ~TImage() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TCanvas& Canvas() = 0;
};

} // namespace tarvelo
