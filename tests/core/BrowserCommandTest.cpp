#include <gtest/gtest.h>

#include "core/web/BrowserCommand.h"

namespace rz {
namespace {

TEST(BrowserCommandLine, CutsBeforeThePlaceholderAndAppendsTheAddress) {
  const struct {
    const char* registered;
    const char* line;
  } cases[] = {
      // Cut before the quote that opens "%1"; the address follows one more blank.
      {R"("C:\Browser\b.exe" -nohome "%1")", R"("C:\Browser\b.exe" -nohome  https://x.example/)"},
      {R"(C:\b.exe %1 -new)", R"(C:\b.exe  https://x.example/)"},
      // The quoted form wins over an earlier bare one.
      {R"(b.exe %1x "%1")", R"(b.exe %1x  https://x.example/)"},
      // Without a placeholder the line is used whole.
      {R"("C:\b.exe" -url)", R"("C:\b.exe" -url https://x.example/)"},
      {"", " https://x.example/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BrowserCommandLine(c.registered, "https://x.example/"), c.line) << c.registered;
}

}  // namespace
}  // namespace rz
