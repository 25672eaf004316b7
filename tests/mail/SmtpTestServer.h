#pragma once
// The test's own SMTP server (aiosmtpd) on 127.0.0.1 and a free port, started
// with the given options and stopped when the object goes. Every wait is bounded.
#include <sys/types.h>

#include <QJsonObject>

#include <string>
#include <vector>

namespace rz::test {

class SmtpTestServer {
 public:
  // Options of smtp_server.py, such as {"--login", "ana:clave"}; messages go to folder.
  SmtpTestServer(const std::string& folder, const std::vector<std::string>& options = {});
  ~SmtpTestServer();
  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  int Port() const { return port_; }
  // How many messages the server has accepted.
  int Received() const;
  // Whether a slow server (--silent, --stall, --drip) has been connected to,
  // waiting for it a while.
  bool WaitForConnection() const;
  // The summary of accepted message n (from 1): envelope, decoded headers, parts.
  QJsonObject Message(int n) const;

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();

}  // namespace rz::test
