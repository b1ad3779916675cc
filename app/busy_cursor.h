#pragma once

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

// Shows the busy pointer over the whole application for the lifetime of the object, once a window
// is on screen: before that (a load at start) there is no pointer over the application to change.
class BusyCursor {
public:
    BusyCursor() : shown_(AnyWindowVisible()) {
        if (shown_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~BusyCursor() {
        if (shown_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    [[nodiscard]] static bool AnyWindowVisible() {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(),
                           [](const QWindow* window) { return window->isVisible(); });
    }

    const bool shown_;
};
