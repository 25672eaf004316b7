// The Port setting chooses the port; it never becomes a user name.
#include <gtest/gtest.h>

#include "mail/MailSettingsServer.h"

namespace rz {
namespace {

TEST(MailSettingsServer, PortSettingIsThePortAndBlankMeans25) {
  struct Case {
    const char* port;
    std::optional<int> expected;
    bool implicitTls;
  };
  // A blank or blank-only Port means 25, and blanks around a number are dropped. 465 also turns on
  // implicit TLS. 0, 65536, letters and trailing text give no server at all.
  const Case cases[] = {
      {"", 25, false},
      {"  ", 25, false},
      {" 587 ", 587, false},
      {"465", 465, true},
      {"ana", std::nullopt, false},
      {"0", std::nullopt, false},
      {"65536", std::nullopt, false},
      {"25x", std::nullopt, false},
  };
  for (const Case& c : cases) {
    // The host comes back trimmed, and the Port text never fills userName.
    const auto server = ServerFromSettings({" smtp.x.es ", "ana@x.es", "", c.port});
    ASSERT_EQ(server.has_value(), c.expected.has_value()) << c.port;
    if (!server) continue;
    EXPECT_EQ(server->port, *c.expected) << c.port;
    EXPECT_EQ(server->implicitTls, c.implicitTls) << c.port;
    EXPECT_EQ(server->host, "smtp.x.es");
    EXPECT_TRUE(server->userName.empty()) << "no login from the Port setting";
  }
}

}  // namespace
}  // namespace rz
