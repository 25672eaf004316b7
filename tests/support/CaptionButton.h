#pragma once
// Clicks or hovers a note's caption button by its designed name, as the mouse does.
#include <QTest>
#include <QWindow>

#include "Children.h"
#include "ui/notes/CaptionButtons.h"

namespace rz::test {

inline void ClickCaptionButton(const QObject* note, const char* name) {
  auto* panel = Child<CaptionButtons>(note, "PanelCerrarRezur");
  QTest::mouseClick(panel, Qt::LeftButton, {}, panel->ButtonCenter(name));
}

// The pointer over the button, through the window as the window system moves it.
inline void HoverCaptionButton(const QObject* note, const char* name) {
  auto* panel = Child<CaptionButtons>(note, "PanelCerrarRezur");
  QTest::mouseMove(panel->window()->windowHandle(),
                   panel->mapTo(panel->window(), panel->ButtonCenter(name)));
}

}  // namespace rz::test
