#pragma once
// Clicks a note's column button by its designed name, as the mouse does.
#include <QTest>

#include "Children.h"
#include "ui/notes/NoteButtonColumn.h"

namespace rz::test {

inline void ClickColumnButton(const QObject* note, const char* name) {
  auto* column = Child<NoteButtonColumn>(note, "Panelbotones");
  QTest::mouseClick(column, Qt::LeftButton, {}, column->ButtonCenter(name));
}

inline QString ColumnButtonHint(const QObject* note, const char* name) {
  return Child<NoteButtonColumn>(note, "Panelbotones")->ButtonHint(name);
}

}  // namespace rz::test
