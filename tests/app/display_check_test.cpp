/*
 * Tests that DisplayCheck answers whether windows can be shown the way the Qt platform choice
 * would, against an X server and a Wayland compositor that the test fakes with its own listening
 * sockets. Each data row sets the platform variables, and sometimes command-line arguments, then
 * compares CanShowWindows with the expected answer while both fake sockets listen. initTestCase
 * saves the variables the cases touch and cleanupTestCase restores them once every case has run. A
 * second test accepts the check's own X connection and expects it to stay open exactly as long as
 * the DisplayCheck object lives.
 */
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include <QTemporaryDir>
#include <QTest>

namespace {

// The listening end of one connection.
class Accepted {
public:
    // The listener is blocking, so this waits until a client has connected. The accepted socket is
    // non-blocking, so ClientHoldsIt's recv returns at once. On failure fd_ is -1 and valid() is
    // false.
    explicit Accepted(int listener)
        : fd_(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) {}
    ~Accepted() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Copying is forbidden because two copies would close the same descriptor twice.
    Accepted(const Accepted&) = delete;
    Accepted& operator=(const Accepted&) = delete;

    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Whether the client still holds its end: nothing to read yet, and no end of file.
    [[nodiscard]] bool ClientHoldsIt() const {
        char byte = 0;
        // On a non-blocking socket, recv fails with EAGAIN while the peer is open and silent. It
        // returns 0 once the peer has closed, and 1 if the peer sent a byte; both of those give
        // false, and so does an invalid fd_.
        return ::recv(fd_, &byte, 1, 0) < 0 && errno == EAGAIN;
    }

private:
    const int fd_;
};

// A socket that listens like an X server or a Wayland compositor, at a path or, when `abstract`,
// at that name in Linux's abstract namespace.
class ListeningSocket {
public:
    ListeningSocket(const std::string& path, bool abstract)
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)), path_(abstract ? "" : path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // For the abstract namespace, sun_path[0] stays zero from the value-initialised address
        // and the name starts at index 1.
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, path.data(), path.size());
        // The length covers the name bytes only, with no trailing NUL, since abstract names are
        // matched by length. For "/tmp/.X11-unix/X4242" (20 bytes) that is offsetof(sun_path) + 1
        // + 20.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        // Short-circuiting means bind and listen are only tried on a valid socket. listening_ is
        // true only if socket, bind and listen all succeeded, with a backlog of 4.
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        // The path is unlinked only after a successful bind, so a failed bind never removes a file
        // that is not this socket's.
        if (listening_ && !path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    [[nodiscard]] bool listening() const { return listening_; }

    // Returning the non-copyable Accepted by value works because C++17 guarantees elision of the
    // returned prvalue.
    [[nodiscard]] Accepted Accept() const { return Accepted(fd_); }

private:
    const int fd_;
    const std::string path_;  // removed with the socket; empty in the abstract namespace
    bool listening_ = false;
};

// A display number that no X server here uses; the test's own "server" listens on it.
constexpr char kLiveDisplay[] = ":4242";
// Nothing listens for this display in any case, so a check connecting to it is refused.
constexpr char kDeadDisplay[] = ":4243";

// Every variable a case sets; each is saved before the tests and restored after them.
const char* const kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

}  // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    // Holds only the variables set at start, so any that were unset stay unset after
    // cleanupTestCase.
    QHash<QByteArray, QByteArray> saved_;

private slots:
    void initTestCase() {
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name)) {
                saved_.insert(name, qgetenv(name));
            }
        }
    }
    // Unsets every variable first, so that those absent at start don't keep a case's value.
    void cleanupTestCase() {
        for (const char* name : kVariables) {
            qunsetenv(name);
        }
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            qputenv(it.key().constData(), it.value());
        }
    }

    // Each row sets exactly the variables it names (a value of "-" leaves one unset).
    void decidesLikeTheQtPlatformWould_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("canShow");
        const QString unset = QStringLiteral("-");
        const auto row = [&](const char* name, const char* platform, const char* display,
                             const char* wayland, const char* session, const QStringList& arguments,
                             bool canShow) {
            QTest::newRow(name) << platform << display << wayland << session << arguments
                                << canShow;
        };
        // "-" means unset, so this row runs with no variable set at all.
        row("nothing set", "-", "-", "-", "-", {}, false);
        row("X server answering", "-", kLiveDisplay, "-", "-", {}, true);
        // The same display as kLiveDisplay, written with the unix host and screen 0.
        row("unix: form of a local display", "-", "unix:4242.0", "-", "-", {}, true);
        row("X server not answering", "-", kDeadDisplay, "-", "-", {}, false);
        row("display that is no display", "-", ":x", "-", "-", {}, false);
        // No socket answers for this display, yet the row expects true: a display with a host name
        // is accepted without connecting.
        row("remote display taken on trust", "-", "localhost:10.0", "-", "-", {}, true);
        // WAYLAND_DISPLAY alone is not enough without XDG_SESSION_TYPE set to wayland.
        row("only Wayland, not a Wayland session", "-", "-", "wayland-test", "-", {}, false);
        row("Wayland session", "-", "-", "wayland-test", "wayland", {}, true);
        // No socket named wayland-none exists in the runtime folder.
        row("Wayland session, dead compositor", "-", "-", "wayland-none", "wayland", {}, false);
        row("Wayland session falls back on X", "-", kLiveDisplay, "wayland-none", "wayland", {},
            true);
        row("offscreen chosen", "offscreen", "-", "-", "-", {}, true);
        // Choosing xcb rules out the live compositor, and the X display is dead.
        row("xcb chosen, no X server", "xcb", kDeadDisplay, "wayland-test", "wayland", {}, false);
        // Entries are separated by ';' and options follow ':'. With no WAYLAND_DISPLAY the wayland
        // entry fails, and xcb on the live display answers.
        row("list with options, second answers", "wayland:opt;xcb", kLiveDisplay, "-", "-", {},
            true);
        // An empty value is set, not unset, and still counts as no platform choice.
        row("empty platform is no choice", "", kLiveDisplay, "-", "-", {}, true);
        // The argument wins over the variable. xcb with no DISPLAY would fail, but offscreen needs
        // no server.
        row("-platform before the variable", "xcb", "-", "-", "-",
            {"tolvrane-editor", "-platform", "offscreen"}, true);
        row("--platform as well", "-", "-", "-", "-",
            {"tolvrane-editor", "--platform", "offscreen", "slot1.zst"}, true);
        // The argument xcb overrides the variable's offscreen, and the dead display then fails.
        row("-platform naming xcb", "offscreen", kDeadDisplay, "-", "-",
            {"tolvrane-editor", "-platform", "xcb"}, false);
    }
    void decidesLikeTheQtPlatformWould() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, session);
        QFETCH(QStringList, arguments);
        QFETCH(bool, canShow);
        // Fresh sockets for each case, destroyed when the case ends. The abstract name is the one
        // Linux X servers use for display 4242.
        const ListeningSocket xServer("/tmp/.X11-unix/X4242", true);
        QVERIFY(xServer.listening());
        // A file socket in the temporary runtime folder, matching the rows' WAYLAND_DISPLAY of
        // wayland-test.
        const ListeningSocket compositor((runtime_.path() + "/wayland-test").toStdString(), false);
        QVERIFY(compositor.listening());

        // "-" unsets a variable; any other value, even an empty one, is set as UTF-8.
        const auto set = [](const char* name, const QString& value) {
            if (value == QStringLiteral("-")) {
                qunsetenv(name);
            } else {
                qputenv(name, value.toUtf8());
            }
        };
        set("QT_QPA_PLATFORM", platform);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        set("XDG_SESSION_TYPE", session);
        set("XDG_RUNTIME_DIR", runtime_.path());
        QCOMPARE(DisplayCheck(arguments).CanShowWindows(), canShow);
    }

    // An X server whose only client leaves resets itself and drops a client that connects
    // meanwhile, so the check's connection lasts until the editor has its own.
    void keepsTheXServersConnectionWhileItLives() {
        // The abstract socket from the previous test was closed when it went out of scope, so this
        // bind can reuse the name.
        const ListeningSocket xServer("/tmp/.X11-unix/X4242", true);
        QVERIFY(xServer.listening());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", kLiveDisplay);

        auto check = std::make_unique<DisplayCheck>(QStringList{});
        QVERIFY(check->CanShowWindows());
        // Takes the connection the check left in the backlog.
        const Accepted connection = xServer.Accept();
        QVERIFY(connection.valid());
        QVERIFY(connection.ClientHoldsIt());

        // Destroying the check must close its end, which the accepted socket then reads as end of
        // file.
        check.reset();

        QVERIFY(!connection.ClientHoldsIt());
    }
};

// No QApplication is created, so DisplayCheck runs before any platform plugin is loaded.
QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
