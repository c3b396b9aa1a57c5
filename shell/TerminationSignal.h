#pragma once

#include <functional>

class QObject;

namespace shell {

// Calls the handler on the window thread when the process receives SIGTERM (through a pipe
// the signal handler writes to). Installed once; a later call replaces the handler.
void watchTermination(QObject* context, std::function<void()> handler);

}  // namespace shell
