#pragma once

#include <QStringList>

// Whether the platform plugin that QGuiApplication will pick can open a window here: a named
// platform other than xcb or wayland is taken on trust, xcb needs an X server that accepts a
// connection at DISPLAY, wayland a compositor at WAYLAND_DISPLAY. QGuiApplication aborts the
// program when no platform starts, so the editor asks first. `arguments` may carry Qt's "-platform
// NAME".
[[nodiscard]] bool CanShowWindows(const QStringList& arguments);
