/*
 * Runs a Python SMTP script as a child process whose standard output is piped back, so the
 * constructor can read the port number the script writes once it listens; the destructor ends that
 * child. The script leaves its results as files in the folder: numbered JSON summaries and a
 * "connected" marker. Received counts those summaries, WaitForConnection polls for the marker and
 * Message parses one summary. UnusedPort gets a free loopback port from the kernel.
 */
#include "mail/SmtpTestServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>

#include <chrono>
#include <filesystem>
#include <thread>

namespace rz::test {
namespace {

// Bounds each poll for the port line, and the whole of WaitForConnection.
constexpr int kStartWaitMs = 15000;
constexpr auto kStopWait = std::chrono::seconds(5);

std::string ReadPortLine(int fd) {
  std::string line;
  pollfd watch{fd, POLLIN, 0};
  // Stops at a newline, when poll times out or fails, or when read reports end of file or an
  // error; a child that exits without printing leaves the line empty.
  while (line.find('\n') == std::string::npos && poll(&watch, 1, kStartWaitMs) == 1) {
    char buffer[64];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line;
}

}  // namespace

SmtpTestServer::SmtpTestServer(const std::string& folder, const std::vector<std::string>& options)
    : folder_(folder) {
  // execv does no PATH search, so argv[0] must be the interpreter's full path.
  std::vector<std::string> args = {REZUR_PYTHON3, REZUR_SMTP_SERVER_SCRIPT, "--out", folder};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // args stays in scope until execv, so these pointers stay valid.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) {
    ADD_FAILURE() << "no pipe for the SMTP server";
    return;
  }
  // If fork fails, pid_ is -1: the read below sees end of file, the port stays 0 and the
  // destructor does nothing.
  pid_ = fork();
  if (pid_ == 0) {
    // The child's stdout becomes the pipe's write end; both original ends are closed so only
    // stdout keeps the pipe open.
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the test process's exit handlers in the child.
    _exit(127);
  }
  // The parent's write end must be closed, or read would never see end of file after the child
  // dies.
  close(out[1]);
  const std::string line = ReadPortLine(out[0]);
  close(out[0]);
  // atoi stops at the newline: "8025\n" gives 8025; an empty line gives 0.
  port_ = std::atoi(line.c_str());
  if (port_ <= 0) ADD_FAILURE() << "the SMTP server did not start (needs python3-aiosmtpd)";
}

// SIGTERM, then SIGKILL when it does not end in time: a stuck server never hangs the tests.
SmtpTestServer::~SmtpTestServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kStopWait;
  while (waitpid(pid_, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int SmtpTestServer::Received() const {
  int count = 0;
  while (std::filesystem::exists(folder_ + "/" + std::to_string(count + 1) + ".json")) ++count;
  return count;
}

bool SmtpTestServer::WaitForConnection() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
  while (!std::filesystem::exists(folder_ + "/connected")) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

QJsonObject SmtpTestServer::Message(int n) const {
  QFile file(QString::fromStdString(folder_ + "/" + std::to_string(n) + ".json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Binding to port 0 lets the kernel pick a free port, getsockname reads it back, and closing the
// socket leaves nothing listening there.
int UnusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

}  // namespace rz::test
