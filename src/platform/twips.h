#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// Positions and sizes of the windows are given in twips (1440 to the inch);
// one logical pixel is 15 twips.
namespace Twips {

constexpr int perPixel = 15;

constexpr int toPixels(int twips)
{
    // Round half away from zero, so that negative offsets mirror positive ones.
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

constexpr int fromPixels(int pixels) { return pixels * perPixel; }

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr QSize size(int width, int height) { return QSize(toPixels(width), toPixels(height)); }

} // namespace Twips
