#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace tallowmere {

// Turns the signals that ask a program to end (SIGTERM from a logout, a shutdown or `kill`, SIGHUP as
// its terminal goes, SIGINT from Ctrl+C) into quitRequested() on the event loop, so that the
// application can end the way its Quit command does. While it lives it takes those signals, but for one
// the application was started with ignored (`nohup`, a shell's background job), which stays ignored; it
// hands them back as it found them when it goes. One lives at a time.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

signals:
    void quitRequested();

private:
    void takeSignals();

    // A signal handler may do next to nothing: it writes a byte into one end, the event loop reads it
    // from the other.
    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
    bool m_taken[3] = {};
};

} // namespace tallowmere
