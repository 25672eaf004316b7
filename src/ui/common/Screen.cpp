#include "ui/common/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace rz {
namespace {

std::optional<QSize> testSize;

}  // namespace

QSize ScreenSize() {
  if (testSize) return *testSize;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

void SetTestScreenSize(std::optional<QSize> size) { testSize = size; }

}  // namespace rz
