/*
 * Turns SIGTERM into an ordinary call from the event loop: the signal handler writes a byte to a
 * pipe, and a socket notifier on the read end empties the pipe and runs the stored handler. Pipe,
 * notifier and handler are shared by the whole process.
 */
#include "shell/TerminationSignal.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

int pipeEnds[2] = {-1, -1};

void onSignal(int) {
  // Only async-signal-safe calls may stand here; write() is one, Qt calls are not.
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
}

struct Watch {
  // Becomes null when the context deletes the notifier, so that a later call creates a new one on
  // the same pipe.
  QPointer<QSocketNotifier> notifier;
  std::function<void()> handler;
};

Watch& watch() {
  static Watch w;
  return w;
}

}  // namespace

void watchTermination(QObject* context, std::function<void()> handler) {
  watch().handler = std::move(handler);
  if (watch().notifier) return;
  if (pipeEnds[0] < 0) {
    if (::pipe(pipeEnds) != 0) return;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
  }
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte = 0;
    // Empties the pipe, so several signals that arrive together give one handler call. The read
    // end must be non-blocking, or the last read() would hang.
    while (::read(pipeEnds[0], &byte, 1) > 0) {
    }
    if (watch().handler) watch().handler();
  });
  watch().notifier = notifier;
}

}  // namespace shell
