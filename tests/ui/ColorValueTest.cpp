/*
 * Checks the conversion between stored colour numbers and QColor. Plain values keep red in the low
 * byte and blue in the high byte. Values with the top bit set are looked up in the application
 * palette by role.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

TEST(ColorValue, StoredValuesKeepRedInTheLowByte) {
  // 14417919 is 0xDBFFFF: red FF, green FF, blue DB.
  EXPECT_EQ(ToQColor(14417919), QColor(0xFF, 0xFF, 0xDB));  // the default note colour
  EXPECT_EQ(ToQColor(255), QColor(Qt::red));
  EXPECT_EQ(ToQColor(16711680), QColor(Qt::blue));
  EXPECT_EQ(FromQColor(QColor(0xFF, 0xFF, 0xDB)), 14417919u);
  // 16289392 is 0xF88E70, the bytes of (0x70, 0x8E, 0xF8) in reverse order.
  EXPECT_EQ(FromQColor(QColor(0x70, 0x8E, 0xF8)), 16289392u);
}

TEST(ColorValue, SystemColoursFollowThePalette) {
  const QPalette palette = QGuiApplication::palette();
  const struct {
    uint32_t value;
    QPalette::ColorRole role;
  } cases[] = {
      {0x8000000F, QPalette::Button},    {0x80000008, QPalette::WindowText},
      {0x80000005, QPalette::Base},      {0x80000018, QPalette::ToolTipBase},
      {0x8000000D, QPalette::Highlight}, {0x80000012, QPalette::ButtonText},
      {0x80000014, QPalette::Light},     {0x80000010, QPalette::Dark},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToQColor(c.value), palette.color(QPalette::Active, c.role)) << std::hex << c.value;
  }
  // An index with no role falls back to black.
  EXPECT_EQ(ToQColor(0x800000FF), QColor(Qt::black)) << "an index the system does not have";
}

}  // namespace
}  // namespace rz
