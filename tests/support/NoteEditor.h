#pragma once
// The editor of a note's text, made as the user's first click on the text
// would make it.
#include <QPlainTextEdit>

#include "support/Children.h"
#include "ui/notes/NoteTextView.h"

namespace rz::test {

inline QPlainTextEdit* NoteEditor(const QObject* note) {
  auto* view = Child<NoteTextView>(note, "Memo1");
  return view ? &view->Editor() : nullptr;
}

}  // namespace rz::test
