/*
 * Gives the UI test target a test that checks nothing.
 */
#include <gtest/gtest.h>
TEST(Ui, placeholder) {}
