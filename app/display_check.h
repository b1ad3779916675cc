#pragma once

#include <memory>

#include <QStringList>

// Whether the platform plugin that QGuiApplication will pick can open a window here: a named
// platform other than xcb or wayland is taken on trust, xcb needs an X server that accepts a
// connection at DISPLAY, wayland a compositor at WAYLAND_DISPLAY. QGuiApplication aborts the
// program when no platform starts, so the editor asks first. `arguments` may carry Qt's "-platform
// NAME".
//
// The connection that answered stays open as long as the object: an X server whose only client
// leaves resets itself and drops a client that connects meanwhile, which would be the editor's own.
// Keep the object until QApplication has connected.
class DisplayCheck {
public:
    explicit DisplayCheck(const QStringList& arguments);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    [[nodiscard]] bool CanShowWindows() const { return canShow_; }

    class Socket;

private:
    std::unique_ptr<Socket> answered_;
    bool canShow_ = false;
};
