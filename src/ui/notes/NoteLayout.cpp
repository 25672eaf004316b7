#include "ui/notes/NoteLayout.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "core/options/ColorText.h"
#include "ui/notes/CaptionButtons.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteFont.h"
#include "ui/notes/NoteTextView.h"
#include "ui/widgets/CaptionLabel.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

const QString kMoveHint = QStringLiteral("Clic y arrastrar MOVER / Doble Clic OCULTAR");

}  // namespace

NoteLayout::NoteLayout(QWidget& note, const DesignScale& scale) : note_(note), scale_(scale) {
  BuildCaption();
  BuildMemoPanel();
}

void NoteLayout::BuildCaption() {
  PanelCaption = Named(new CaptionLabel(&note_), "PanelCaption");
  PanelCaption->setTextFormat(Qt::PlainText);
  PanelCaption->setAlignment(Qt::AlignCenter);
  PanelCaption->setToolTip(kMoveHint);
  SetPanelColor(*PanelCaption, clLime);

  PanelCerrarRezur = new CaptionButtons(scale_, PanelCaption);
}

void NoteLayout::BuildMemoPanel() {
  PanelMemo = Named(new QFrame(&note_), "PanelMemo");
  PanelMemo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelMemo->setLineWidth(1);

  // The text area comes first so that it, not a switch of the column, takes
  // the keyboard when the note is activated.
  Memo1 = Named(new NoteTextView(PanelMemo), "Memo1");
  Memo1->setFont(DefaultNoteFont(scale_).font);
  Memo1->setToolTip(QStringLiteral(
      "Doble Clic Tama\u00F1o On / Off.\nBtn Izq pulsado y arrastrar cambia Tama\u00F1o"));
  Memo1->setFocus();

  Panelbotones = new NoteButtonColumn(scale_, PanelMemo);
}

// Made the first time a note hides its text: few notes ever do.
QLabel& NoteLayout::EncryptedLabel() {
  if (LabelShowEncripted) return *LabelShowEncripted;
  LabelShowEncripted =
      Named(new QLabel(QStringLiteral("Encriptado"), PanelMemo), "LabelShowEncripted");
  LabelShowEncripted->setAlignment(Qt::AlignCenter);
  LabelShowEncripted->setFont(scale_.Font(QStringLiteral("Arial"), 17, true));
  SetPanelColor(*LabelShowEncripted, clRed);
  SetTextColor(*LabelShowEncripted, clWhite);
  return *LabelShowEncripted;
}

int NoteLayout::CaptionHeight() const { return scale_(18); }

void NoteLayout::ShowTitle(const QString& title) {
  PanelCaption->setToolTip(QStringLiteral("T\u00EDtulo= ") + title + QStringLiteral("\n\n") +
                           kMoveHint);
  PanelCaption->setText(title);
}

void NoteLayout::ShowText(bool show) {
  if (!show || LabelShowEncripted) EncryptedLabel().setVisible(!show);
  Memo1->setVisible(show);
  Panelbotones->SetButtonsVisible(show);
  Align();
}

// Caption strip on top, then the sunken text panel: the "Encriptado" label
// across its top, the button column at its left, the text area in the rest.
// The column's width follows the height at every size change.
void NoteLayout::Align() {
  const int caption = CaptionHeight();
  PanelCaption->setGeometry(0, 0, note_.width(), caption);
  PanelMemo->setGeometry(0, caption, note_.width(), std::max(0, note_.height() - caption));
  QRect inside = PanelMemo->contentsRect();
  if (LabelShowEncripted && !LabelShowEncripted->isHidden()) {
    LabelShowEncripted->setGeometry(inside.x(), inside.y(), inside.width(), scale_(19));
    inside.setTop(inside.top() + scale_(19));
  }
  const int column = Panelbotones->RuleWidth(inside.height());
  Panelbotones->setGeometry(inside.x(), inside.y(), column, inside.height());
  Panelbotones->Arrange();
  if (!Panelbotones->isHidden()) inside.setLeft(inside.left() + column);
  Memo1->setGeometry(inside);
}

}  // namespace rz
