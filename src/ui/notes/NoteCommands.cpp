#include "ui/notes/NoteCommands.h"

#include <QToolButton>

#include "core/notes/AlarmRules.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/notes/NoteAlarm.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/TFormColores.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

constexpr int kDeleteWaitMs = 500;

}  // namespace

NoteCommands::NoteCommands(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
                           NoteAlarm& alarm)
    : QObject(&note), note_(note), state_(state), column_(column), alarm_(alarm) {
  deleteDelay_.setSingleShot(true);
  deleteDelay_.setInterval(kDeleteWaitMs);
  connect(&deleteDelay_, &QTimer::timeout, this, &NoteCommands::FinishDelete);
  connect(column.SpeedButton2, &QToolButton::clicked, this, &NoteCommands::SpeedButton2Click);
  connect(column.BtnTitulo, &QToolButton::clicked, this, &NoteCommands::BtnTituloClick);
  connect(column.BtnFont, &QToolButton::clicked, this, &NoteCommands::BtnFontClick);
  connect(column.BtnEncrip, &QToolButton::clicked, this, &NoteCommands::BtnEncripClick);
  connect(column.HighButtonColorDefecto, &THighButton::OnClick, this,
          &NoteCommands::HighButtonColorDefectoClick);
  connect(column.Btncolor, &QToolButton::clicked, this, &NoteCommands::BtncolorClick);
  connect(column.BtnOpenOnlyCalen, &THighButton::OnClick, this,
          &NoteCommands::BtnOpenOnlyCalenClick);
}

// Cancelling the box keeps the title, which then counts as set.
void NoteCommands::BtnTituloClick() {
  const QString current = note_.Title();
  note_.SetTitle(Dialogs::Current()
                     .InputBox(QStringLiteral("T\u00EDtulo del Rezur"), QStringLiteral("Titulo"),
                               current, &note_)
                     .value_or(current));
}

void NoteCommands::BtnFontClick() {
  const std::optional<QFont> chosen = Dialogs::Current().ChooseFont(note_.MemoFont(), &note_);
  if (chosen) note_.SetMemoFont(*chosen);
}

void NoteCommands::BtnOpenOnlyCalenClick() {
  note_.SetOpenOnlyFromCalendar(!note_.IsOpenOnlyFromCalendar());
}

void NoteCommands::BtnEncripClick() { note_.SetEncrypted(column_.BtnEncrip->isChecked()); }

void NoteCommands::BtncolorClick() {
  auto* palette = new TFormColores(state_.store.Options(), &note_);
  connect(palette, &QDialog::finished, palette, &QObject::deleteLater);
  connect(palette, &QDialog::accepted, this,
          [this, palette] { ApplyPaletteColor(palette->SelectedColor()); });
  palette->SetSelectedColor(note_.MemoColor());
  palette->setWindowModality(Qt::ApplicationModal);
  palette->show();
}

void NoteCommands::ApplyPaletteColor(TColor color) {
  note_.SetMemoColor(color);
  column_.HighButtonColorDefecto->SetUpColor(kNoteYellow);
}

// The toggle's up colour is the colour a click gives the text area.
void NoteCommands::HighButtonColorDefectoClick() {
  THighButton& toggle = *column_.HighButtonColorDefecto;
  const TColor offered = toggle.UpColor();
  const TColor shown = note_.MemoColor();
  if (shown == kNoteYellow && offered == kNoteYellow) return;
  toggle.SetUpColor(shown);
  note_.SetMemoColor(shown == kNoteYellow ? offered : kNoteYellow);
}

void NoteCommands::SpeedButton2Click() {
  if (deleteDelay_.isActive()) return;
  if (!Dialogs::Current().AskOkCancelAt(QStringLiteral("Eliminar Rezur"), QStringLiteral("Confirm"),
                                        note_.pos(), &note_))
    return;
  if (alarm_.Time() == kNoAlarm && !alarm_.IsBlinking()) {
    FinishDelete();
    return;
  }
  alarm_.Set(kNoAlarm);
  deleteDelay_.start();
}

void NoteCommands::FinishDelete() { note_.EraseSection(); }

}  // namespace rz
