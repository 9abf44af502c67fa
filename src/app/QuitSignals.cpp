/*
 * Implements the self-pipe pattern with a Unix socket pair. The signal handler writes one byte to
 * the write end, and a QSocketNotifier on the read end drains it and emits quitRequested on the
 * event loop. The handler finds the write end through a file-level variable, which is why only one
 * instance can be active at a time. The constructor creates the sockets before installing the
 * handlers. The destructor restores the previous handlers before it unpublishes and closes the
 * sockets.
 */
#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace tallowmere {

namespace {

constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Holds -1 while no instance has taken the signals.
volatile sig_atomic_t signalWriteEnd = -1;

void onQuitSignal(int) {
    // write may change errno while the interrupted code is between a call and reading errno, so
    // the handler restores it.
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a request to quit.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    // Non-blocking, so the handler's write fails instead of blocking when the socket is full.
    // CLOEXEC keeps both ends out of child processes.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return; // The signals then end the application as they would without it.
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        // Reading until the non-blocking socket is empty merges several pending signals into one
        // quitRequested.
        while (::read(m_readEnd, bytes, sizeof bytes) > 0) {
        }
        emit quitRequested();
    });
    takeSignals();
}

void QuitSignals::takeSignals() {
    signalWriteEnd = m_writeEnd;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        // A signal found ignored is left alone. m_taken records which handlers to restore.
        if (::sigaction(quitSignals[i], nullptr, &m_previous[i]) == 0 && m_previous[i].sa_handler != SIG_IGN)
            m_taken[i] = ::sigaction(quitSignals[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    // When socketpair failed, no handler was installed and no descriptor is open.
    if (m_writeEnd < 0)
        return;
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        if (m_taken[i])
            ::sigaction(quitSignals[i], &m_previous[i], nullptr);
    }
    // The variable is cleared only after the old handlers are back, so no handler of this class
    // writes into a descriptor that is being closed.
    signalWriteEnd = -1;
    delete m_notifier;
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

} // namespace tallowmere
