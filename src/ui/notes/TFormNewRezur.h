#pragma once
// A note: a borderless window with a coloured caption strip, a text area and
// a column of tool buttons that slides out at the left of the text while the
// note is active. It keeps its whole state in its section of the notes file,
// written each time the window closes and when it is destroyed.
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <string>

#include "core/dates/Utildate.h"
#include "core/notes/NoteData.h"
#include "core/notes/NoteSection.h"
#include "core/options/ColorText.h"
#include "core/options/FontText.h"
#include "ui/widgets/DesignScale.h"

class QFont;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace rz {

struct AppState;
class NoteButtonColumn;

class TFormNewRezur : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, 200 x 350; the note manager then loads it from its
  // section (LoadFromSection) or makes it a new note (InitNewNote).
  explicit TFormNewRezur(AppState& state);
  ~TFormNewRezur() override;

  // The section name in the notes file; empty once the note is deleted.
  const std::string& NoteId() const { return section_.NoteId(); }
  TDateTime NoteDate() const { return noteDate_; }
  TDateTime AlarmTime() const { return alarmTime_; }
  // 99 on the note activated last, 0 on the others.
  int LastUsedMark() const { return lastUsedMark_; }
  // Shown in this run and not closed with its own close button since.
  bool ShownInSession() const { return shownInSession_; }
  bool FreeOnClose() const { return freeOnClose_; }
  // Closing then destroys the window instead of hiding it.
  void SetFreeOnClose(bool freeOnClose);
  bool IsSmall() const { return isSmall_; }
  bool ResizeMode() const { return resizeMode_; }
  bool PositionRemembered() const { return positionRemembered_; }
  QString Title() const;
  // The text area's text with CR LF line breaks, as the notes file holds it.
  std::string MemoText() const;
  void SetMemoText(const std::string& text);
  TColor MemoColor() const { return memoColor_; }
  void SetMemoColor(TColor color);

  // A new note: a fresh NoteId and a first text of an empty line and the
  // creation stamp. Nothing is written until the first save.
  void InitNewNote();
  // Waits while the user interface keeps running (other handlers and timers too).
  static void WaitMs(int milliseconds);
  void SetTitle(const QString& title);
  // The note date; the caption strip shows it until a title is set.
  void SetNoteDate(TDateTime date);
  bool IsOpenOnlyFromCalendar() const;
  void SetOpenOnlyFromCalendar(bool on);
  bool IsEncrypted();
  // Marks or unmarks the note encrypted and writes `Encrip` at once; a failed
  // write is shown and leaves the mark and the display as they were.
  void SetEncrypted(bool encrypted);
  // False only for a note marked encrypted while a password is set and access
  // has not been granted.
  bool CanShowText();
  // The text and the buttons, or only the red "Encriptado" label; the text stays loaded.
  void ShowText(bool show);
  // Sets (time not 0) or clears the alarm and its signs; writes nothing.
  void SetAlarm(TDateTime time);
  static void ClearLastUsedMarks();
  // True when a note other than noteId stands less than 3 pixels from (left, top)
  // in both directions; hidden notes count.
  static bool IsPositionTaken(int left, int top, const std::string& noteId);

  // Loads the section; true when every step ran. A load that stopped early
  // keeps the window's defaults for the rest and never writes them over the
  // stored keys unless the user changes them.
  bool LoadFromSection(const std::string& name);
  // Writes the note into the section name (the note passes its own NoteId) as
  // one file replacement; false when nothing or not all could be written.
  bool SaveToSection(const std::string& name);

  // Moving and sizing.
  void SnapToEdges();
  void ShowButtonColumn();
  void HideButtonColumn();
  bool IsButtonColumnShown() const;
  // The note manager's switch of every note's button column.
  void SetButtonColumnVisible(bool visible);
  void RememberPosition();
  void RestorePosition();
  void FormActivate();
  void FormDeactivate();

  // The window's controls, named as designed.
  QLabel* PanelCaption;
  QWidget* PanelCerrarRezur;
  QToolButton* BtnCerrar;
  QToolButton* BtnMaxMin;
  QFrame* PanelMemo;
  QLabel* LabelShowEncripted;
  NoteButtonColumn* Panelbotones;
  QPlainTextEdit* Memo1;
  QTimer TimerAlarma;

 public slots:
  void BtnCerrarClick();
  void BtnMaxMinClick();

  // Commands of the button column.
  void SpeedButton2Click();  // delete
  void BtnTituloClick();
  void BtnFontClick();
  void BtnEncripClick();
  void BtnOpenOnlyCalenClick();
  // A due alarm is switched off; otherwise the alarm dialog opens.
  void BtnAlarmaClick();
  // Opens the alarm dialog on the alarm, or on the note's day at the current
  // time; its answer is applied when it closes.
  void EditAlarm();
  // Rings when the alarm is due and rings are not suspended.
  void TimerAlarmaTimer();
  // Opens the palette on the text area's colour; a choice is applied when it closes.
  void BtncolorClick();
  // Swaps the text area between the default colour and the last other one.
  void HighButtonColorDefectoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void BuildCaption();
  void BuildMemoPanel();
  void AlignControls();
  int CaptionHeight() const;
  void SetBounds(const QRect& bounds);

  bool CaptionEvent(QEvent* event);
  void PanelCaptionMouseDown(const QMouseEvent& event);
  void PanelCaptionMouseMove(const QMouseEvent& event);
  void PanelCaptionMouseUp(const QMouseEvent& event);
  void PanelCaptionDblClick();
  bool MemoEvent(QEvent* event);
  void Memo1Click();
  void Memo1DblClick(const QMouseEvent& event);
  void Memo1MouseMove(const QMouseEvent& event);
  void CollapseMemoSelection();
  void FormMouseMove(const QMouseEvent& event);
  void FormMouseDown();
  void GrabWhenExposed();

  void ConnectCommands();
  void ShowAlarmSigns(TDateTime time, const QString& hint);
  void BlinkAlarm();
  void BringOntoScreen();
  bool EraseSection();
  void ApplyPaletteColor(TColor color);
  FontSpec FontSpecOf(const QFont& font) const;
  FontSpec MemoFontSpec() const;
  void ApplyMemoFont(const FontSpec& font);
  void ApplyLoaded(const NoteData& data, std::uint16_t steps);
  void ApplyLoadedPosition(const NoteData& data);
  void ApplyLoadedFont(const NoteData& data);
  NoteData CurrentData() const;
  QRect PlaceWithoutColumnShift() const;
  std::uint16_t PasswordOrZero();

  AppState& state_;
  const DesignScale scale_;
  NoteSection section_;
  TDateTime noteDate_ = 0;
  TDateTime alarmTime_ = 0;
  bool alarmFirstRing_ = true;
  int lastUsedMark_ = 0;
  bool isSmall_ = false;
  int largeWidth_ = 0;
  int largeHeight_ = 0;
  std::string fontString_;
  int fontStyleBits_ = 0;
  TColor memoFontColor_ = clWindowText;
  TColor memoColor_ = kNoteYellow;
  bool resizeMode_ = false;
  bool captionDragging_ = false;
  QPoint dragAnchor_;
  bool memoPressed_ = false;
  bool positionRemembered_ = false;
  int rememberedLeft_ = 0;
  int rememberedTop_ = 0;
  bool freeOnClose_ = false;
  bool shownInSession_ = false;
  bool placing_ = false;
};

}  // namespace rz
