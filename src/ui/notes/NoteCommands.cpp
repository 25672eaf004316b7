/*
 * Connects the column's note-level signals to handlers that change the TFormNewRezur through its
 * setters, asking Dialogs::Current() for any input. Deleting works with NoteAlarm: a set or
 * blinking alarm is cleared and deleteDelay_ runs before FinishDelete erases the note; otherwise
 * the note is erased at once. The palette and the default/last toggle share the column's offered
 * colour.
 */
#include "ui/notes/NoteCommands.h"

#include "core/notes/AlarmRules.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/notes/NoteAlarm.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/TFormColores.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

constexpr int kDeleteWaitMs = 500;

}  // namespace

NoteCommands::NoteCommands(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
                           NoteAlarm& alarm)
    : QObject(&note), note_(note), state_(state), column_(column), alarm_(alarm) {
  // Single-shot, so one start gives exactly one FinishDelete.
  deleteDelay_.setSingleShot(true);
  deleteDelay_.setInterval(kDeleteWaitMs);
  connect(&deleteDelay_, &QTimer::timeout, this, &NoteCommands::FinishDelete);
  connect(&column, &NoteButtonColumn::deleteClicked, this, &NoteCommands::SpeedButton2Click);
  connect(&column, &NoteButtonColumn::titleClicked, this, &NoteCommands::BtnTituloClick);
  connect(&column, &NoteButtonColumn::fontClicked, this, &NoteCommands::BtnFontClick);
  connect(&column, &NoteButtonColumn::encryptionClicked, this, &NoteCommands::BtnEncripClick);
  connect(&column, &NoteButtonColumn::colorToggleClicked, this,
          &NoteCommands::HighButtonColorDefectoClick);
  connect(&column, &NoteButtonColumn::paletteClicked, this, &NoteCommands::BtncolorClick);
  connect(&column, &NoteButtonColumn::calendarOnlyClicked, this,
          &NoteCommands::BtnOpenOnlyCalenClick);
}

// Cancelling the box keeps the title, which then counts as set.
void NoteCommands::BtnTituloClick() {
  const QString current = note_.Title();
  // A cancelled box yields no value, so the current title is set again.
  note_.SetTitle(Dialogs::Current()
                     .InputBox(QStringLiteral("T\u00EDtulo del Rezur"), QStringLiteral("Titulo"),
                               current, &note_)
                     .value_or(current));
}

void NoteCommands::BtnFontClick() {
  const InkFont shown = note_.MemoFont();
  const QColor shownColor = ToQColor(shown.color);
  const std::optional<ColoredFont> chosen =
      Dialogs::Current().ChooseFont({shown.font, shownColor}, &note_);
  if (!chosen) return;
  // A system colour left as it was stays one, and goes on following the desktop.
  const TColor color = chosen->color == shownColor ? shown.color : FromQColor(chosen->color);
  note_.SetMemoFont({chosen->font, color});
}

void NoteCommands::BtnOpenOnlyCalenClick() {
  note_.SetOpenOnlyFromCalendar(!note_.IsOpenOnlyFromCalendar());
}

void NoteCommands::BtnEncripClick(bool checked) { note_.SetEncrypted(checked); }

void NoteCommands::BtncolorClick() {
  // Shown application-modal rather than run with exec. It is deleted after it finishes, and only
  // an accepted close applies the colour.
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
  column_.SetOfferedColor(kNoteYellow);
}

void NoteCommands::HighButtonColorDefectoClick() {
  const TColor offered = column_.OfferedColor();
  const TColor shown = note_.MemoColor();
  // Nothing to swap when both are the default.
  if (shown == kNoteYellow && offered == kNoteYellow) return;
  // For example, with colour C shown and yellow offered, the note turns yellow and C is offered;
  // the next click restores C and offers yellow.
  column_.SetOfferedColor(shown);
  note_.SetMemoColor(shown == kNoteYellow ? offered : kNoteYellow);
}

void NoteCommands::SpeedButton2Click() {
  // Further clicks during the wait are ignored.
  if (deleteDelay_.isActive()) return;
  if (!Dialogs::Current().AskOkCancelAt(QStringLiteral("Eliminar Rezur"), QStringLiteral("Confirm"),
                                        note_.pos(), &note_))
    return;
  // Nothing to stop, so the note goes at once.
  if (alarm_.Time() == kNoAlarm && !alarm_.IsBlinking()) {
    FinishDelete();
    return;
  }
  // Cleared first so that no new ring starts during the wait.
  alarm_.Set(kNoAlarm);
  deleteDelay_.start();
}

void NoteCommands::FinishDelete() { note_.EraseSection(); }

}  // namespace rz
