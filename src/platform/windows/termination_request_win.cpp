#include "termination_request.h"

// Windows ends a GUI program at log-off with WM_QUERYENDSESSION/WM_ENDSESSION,
// which Qt already turns into the application's quit; there is nothing to catch.
void TerminationRequest::watch(QObject *, std::function<void()>) {}
