#include <gtest/gtest.h>
#include "core/text/Utiles.h"
TEST(Utiles, placeholder) { EXPECT_EQ(rz::PadLeft("42", 4), "  42"); }
