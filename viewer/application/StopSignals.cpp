#include "viewer/application/StopSignals.h"

#include <QCoreApplication>

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace viewer {
namespace {

// A handler can do next to nothing safely, so it only makes this descriptor readable.
volatile std::sig_atomic_t wakeUp = -1;

void onSignal(int) {
    const int interrupted = errno;
    eventfd_write(wakeUp, 1);
    errno = interrupted;
}

void handleWith(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT})
        sigaction(number, &action, nullptr);
}

int openWakeUp() {
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUp < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    return wakeUp;
}

} // namespace

StopSignals::StopSignals() : notifier_(openWakeUp(), QSocketNotifier::Read) {
    // The descriptor is never read, and so stays readable once a signal has come: a signal that ends a
    // dialog's loop before the main loop runs, such as that of a message at the start, ends the main loop
    // too, and every loop after it.
    QObject::connect(&notifier_, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    handleWith(onSignal);
}

StopSignals::~StopSignals() {
    handleWith(SIG_DFL);
    notifier_.setEnabled(false);
    close(wakeUp);
}

} // namespace viewer
