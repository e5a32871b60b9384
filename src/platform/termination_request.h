#pragma once

#include <QObject>
#include <functional>

// The system asks the program to end (a log-out, a shutdown, `kill`): handled
// like the user's own "Exit completely", so what is still to be written (the
// pet's place, the answer streaming in) is written before the process goes.
namespace TerminationRequest {

// Calls `onRequest` on `context`'s thread, from its event loop, for every such
// request until `context` is destroyed. Once per process.
void watch(QObject *context, std::function<void()> onRequest);

} // namespace TerminationRequest
