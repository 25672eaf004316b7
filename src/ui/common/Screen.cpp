/*
 * Answers the screen's size and usable area from the primary screen, or from the test size once
 * SetTestScreenSize has set one, and centres windows within that area. With no primary screen,
 * both fall back to 1024 x 768.
 */
#include "ui/common/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QRect AvailableScreenArea() {
  if (testSize) return QRect(QPoint(0, 0), *testSize);
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CentreOnScreen(QWidget& window) {
  const QRect area = AvailableScreenArea();
  QRect place(QPoint(0, 0), window.size());
  place.moveCenter(area.center());
  // A window larger than the area is pushed right and down, so its top-left corner stays inside
  // it.
  window.move(std::max(place.left(), area.left()), std::max(place.top(), area.top()));
}

}  // namespace rz
