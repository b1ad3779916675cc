#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

// Qt's own order: "-platform" (or "--platform"), then QT_QPA_PLATFORM unless empty, then the
// session's kind before xcb. Entries are separated by ";" and may carry ":options".
[[nodiscard]] QStringList PlatformCandidates(const QStringList& arguments) {
    QString names;
    qsizetype option = arguments.indexOf(QStringLiteral("-platform"));
    if (option < 0) {
        option = arguments.indexOf(QStringLiteral("--platform"));
    }
    if (option >= 0 && option + 1 < arguments.size()) {
        names = arguments[option + 1];
    } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        names = qEnvironmentVariable("QT_QPA_PLATFORM");
    } else if (qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland")) {
        names = QStringLiteral("wayland;xcb");
    } else {
        names = QStringLiteral("xcb");
    }
    QStringList candidates;
    for (const QString& entry : names.split(u';', Qt::SkipEmptyParts)) {
        candidates.append(entry.section(u':', 0, 0).trimmed());
    }
    return candidates;
}

}  // namespace

class DisplayCheck::Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // `abstract` names a socket in Linux's abstract namespace, where X servers listen as well.
    [[nodiscard]] bool Connect(const std::string& path, bool abstract) const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        if (fd_ < 0 || offset + path.size() >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        return ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    }

private:
    const int fd_;
};

namespace {

using Socket = DisplayCheck::Socket;

// A connection that answered, or none.
[[nodiscard]] std::unique_ptr<Socket> Connected(const std::string& path, bool abstract) {
    auto socket = std::make_unique<Socket>();
    return socket->Connect(path, abstract) ? std::move(socket) : nullptr;
}

// A local display (":0", ":1.0", "unix:0") is tried on its socket; a remote one ("host:10.0",
// as ssh forwards it) is taken on trust, since reaching it may take long.
[[nodiscard]] bool XServerAnswers(QString display, std::unique_ptr<Socket>& answered) {
    if (display.startsWith(QStringLiteral("unix:"))) {
        display.remove(0, 4);
    }
    if (!display.startsWith(u':')) {
        return !display.isEmpty();
    }
    bool isNumber = false;
    const uint number = display.mid(1).section(u'.', 0, 0).toUInt(&isNumber);
    if (!isNumber) {
        return false;
    }
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    answered = Connected(path, true);
    if (!answered) {
        answered = Connected(path, false);
    }
    return answered != nullptr;
}

// A Wayland compositor's socket is WAYLAND_DISPLAY, wayland-0 unless set, in XDG_RUNTIME_DIR
// unless an absolute path.
[[nodiscard]] bool CompositorAnswers() {
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (!name.startsWith(u'/')) {
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty()) {
            return false;
        }
        name = folder + u'/' + name;
    }
    return Socket().Connect(name.toStdString(), false);
}

[[nodiscard]] bool CanStart(const QString& platform, std::unique_ptr<Socket>& answered) {
    if (platform == QStringLiteral("xcb")) {
        return XServerAnswers(qEnvironmentVariable("DISPLAY"), answered);
    }
    if (platform.startsWith(QStringLiteral("wayland"))) {
        return CompositorAnswers();
    }
    return true;
}

}  // namespace

DisplayCheck::DisplayCheck(const QStringList& arguments) {
    const QStringList candidates = PlatformCandidates(arguments);
    canShow_ = std::any_of(candidates.begin(), candidates.end(), [this](const QString& platform) {
        return CanStart(platform, answered_);
    });
}

DisplayCheck::~DisplayCheck() = default;
