#pragma once

#include <QPaintDevice>
#include <QRect>

// The window is laid out in twips (1/1440 inch, 15 twips per pixel at 96 DPI).
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// `twips` in pixels at the logical DPI of the screen that `device` is on.
[[nodiscard]] inline QRect PixelRect(const Twips& twips, const QPaintDevice& device) {
    const auto across = [&](int value) { return qRound(value * device.logicalDpiX() / 1440.0); };
    const auto down = [&](int value) { return qRound(value * device.logicalDpiY() / 1440.0); };
    return {across(twips.left), down(twips.top), across(twips.width), down(twips.height)};
}
