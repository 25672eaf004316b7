#pragma once
// The note window's controls, created and placed: the caption strip with
// the close and size buttons, and the sunken text panel holding the
// "Encriptado" label, the sliding button column and the text area. The
// layout places them over the window's size; the window gives them their
// behaviour. The controls carry their designed names as object names, for
// tests to find.
#include <QString>

#include "ui/widgets/DesignScale.h"

class QFrame;
class QLabel;
class QWidget;

namespace rz {

class CaptionButtons;
class NoteButtonColumn;
class NoteTextView;

class NoteLayout {
 public:
  // The controls are children of note, which owns them.
  NoteLayout(QWidget& note, const DesignScale& scale);

  QLabel& Caption() const { return *PanelCaption; }
  // The caption's close and size buttons on their panel, red while an alarm is set.
  CaptionButtons& ClosePanel() const { return *PanelCerrarRezur; }
  NoteButtonColumn& Column() const { return *Panelbotones; }
  NoteTextView& Memo() const { return *Memo1; }

  // The caption shows the title, and its hint tells it.
  void ShowTitle(const QString& title);
  // The text and the buttons, or only the red "Encriptado" label.
  void ShowText(bool show);
  // Places every control over the note's current size.
  void Align();

 private:
  void BuildCaption();
  void BuildMemoPanel();
  QLabel& EncryptedLabel();
  int CaptionHeight() const;

  QWidget& note_;
  const DesignScale scale_;

  QLabel* PanelCaption;
  CaptionButtons* PanelCerrarRezur;
  QFrame* PanelMemo;
  QLabel* LabelShowEncripted = nullptr;
  NoteButtonColumn* Panelbotones;
  NoteTextView* Memo1;
};

}  // namespace rz
