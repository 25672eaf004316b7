/*
 * Uses a socket pair as a self-pipe. The handler writes a byte into one end, and a QSocketNotifier
 * on the other end wakes the event loop, where the slot emits terminationRequested. The sockets
 * live at file scope because a signal handler receives no object.
 */
#include "platform/TerminationSignals.h"

#include <errno.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <system_error>

namespace rz {
namespace {

int signalSockets[2] = {-1, -1};

// Only async-signal-safe work here; errno belongs to whatever was interrupted.
void OnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // The result is ignored. With the socket non-blocking, a full buffer drops the byte, and bytes
  // already pending still wake the notifier.
  [[maybe_unused]] const ssize_t n = ::write(signalSockets[0], &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // Non-blocking: a burst of signals must never block the handler.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
    setupError_ = std::error_code(errno, std::generic_category()).message();
    return;
  }
  notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnSignalByte);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::signal(sig, SIG_DFL);
  for (int& fd : signalSockets) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void TerminationSignals::OnSignalByte() {
  char byte = 0;
  // Reads one byte per activation. Bytes left over from a burst activate the notifier again and
  // emit again.
  [[maybe_unused]] const ssize_t n = ::read(signalSockets[1], &byte, 1);
  emit terminationRequested();
}

}  // namespace rz
