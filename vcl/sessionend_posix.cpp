// The session's end from POSIX signals: SIGTERM and SIGHUP as the session ends, SIGINT for Ctrl+C.
// The handler only wakes the event loop through a pipe; the loop does the rest.
#include "sessionend.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vcl {

namespace {

    int endSignalPipe[2] = { -1, -1 };

    void wakeOnEndSignal(int)
    {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(endSignalPipe[1], &byte, 1);
    }

} // namespace

std::unique_ptr<QObject> watchSessionEnd(std::function<void()> end)
{
    if (pipe2(endSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(endSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, std::move(end));
    struct sigaction action = {};
    action.sa_handler = wakeOnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGHUP, SIGINT })
        sigaction(signal, &action, nullptr);
    return notifier;
}

} // namespace vcl
