#include "termination_request.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing; it writes one byte, and the event
// loop reads it on the other end of the pair.
int wakeFd[2] = {-1, -1};

void onSignal(int)
{
    const int savedErrno = errno; // the interrupted code may be about to read it
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void TerminationRequest::watch(QObject *context, std::function<void()> onRequest)
{
    if (wakeFd[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFd) != 0)
        return;
    auto *notifier = new QSocketNotifier(wakeFd[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onRequest = std::move(onRequest)] {
        std::array<char, 16> drained;
        [[maybe_unused]] const auto read = ::read(wakeFd[1], drained.data(), drained.size());
        onRequest();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // SIGTERM: systemd and the session end a log-out with it; SIGHUP: the
    // terminal that started Pawlet went away; SIGINT: Ctrl+C there.
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
