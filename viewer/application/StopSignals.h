#pragma once

#include <QSocketNotifier>

namespace viewer {

/// While it exists, SIGTERM and SIGINT end the event loop, and any dialog's, in place of the process, so
/// that the program stops as it does on Exit, whenever they come: every loop that runs after one ends too.
/// Only one may exist at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();

private:
    QSocketNotifier notifier_;
};

} // namespace viewer
