#pragma once
// The features a note reaches from its buttons and its text menu: the notes
// only ask (NoteManager's requests); the calendar, mail and print answer here,
// above them, so the notes know none of them.
#include <QObject>

namespace rz {

struct AppState;
class NoteManager;

class NoteFeatures : public QObject {
  Q_OBJECT

 public:
  NoteFeatures(NoteManager& notes, AppState& state, QObject* parent = nullptr);
};

}  // namespace rz
