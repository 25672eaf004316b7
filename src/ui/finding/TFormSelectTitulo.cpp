/*
 * Lists every note's title in a frameless window, each with an icon for its kind, sorted by a
 * TitleSorter that compares with a case-insensitive collator. FillTitles gathers the titles from
 * NoteManager into the sorter and adds the tree rows in the sorter's order, so a row number is
 * also an entry index. A click uses that index to find the note's id, shows the note's window and
 * accepts. The sorter is replaced whenever the dialog finishes, so each filling starts empty.
 */
#include "ui/finding/TFormSelectTitulo.h"

#include <QCollator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

#include "core/finding/NoteSearch.h"
#include "core/options/ColorText.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ButtonPictures.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/PanelColor.h"

namespace rz {
namespace {

constexpr int kPanel1Height = 21;
constexpr TColor kPanel1Color = 12111805;    // RGB 189,207,184
constexpr TColor kListViewColor = 14280412;  // RGB 220,230,217

QFont Arial13(bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(bold);
  return font;
}

// Plain falls through to the arrow after the switch, and so does any value not listed.
QIcon IconPicture(TitleIcon icon) {
  switch (icon) {
    case TitleIcon::Encrypted:
      return GlyphPicture(QStringLiteral("\u25A0"), Qt::gray);
    case TitleIcon::Alarm:
      return SignPicture(DrawnSign::AlarmClock, Qt::darkRed);
    case TitleIcon::CalendarOnly:
      return GlyphPicture(QStringLiteral("31"), Qt::darkBlue);
    case TitleIcon::Plain:
      break;
  }
  return GlyphPicture(QStringLiteral("\u25B8"), QColor(0xFF, 0x80, 0));
}

// The desktop's collation, without regard to case.
int CompareTitles(const std::string& a, const std::string& b) {
  // Built once, on the first comparison, so it collates by the locale in force at that moment.
  static const QCollator collator = [] {
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator.compare(ToQ(a), ToQ(b));
}

}  // namespace

TFormSelectTitulo::TFormSelectTitulo(NoteManager& notes, AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      notes_(notes),
      state_(state),
      titleSorter_(CompareTitles) {
  setObjectName(QStringLiteral("FormSelectTitulo"));
  setWindowTitle(QStringLiteral("Seleccionar Rezur"));
  setFont(Arial13(false));
  resize(453, 221);
  auto* panel1 = Named(new QFrame(this), "Panel1");
  panel1->setGeometry(0, 0, width(), kPanel1Height);
  SetPanelColor(*panel1, kPanel1Color);
  BtnCancelar = Named(new QToolButton(panel1), "BtnCancelar");
  BtnCancelar->setGeometry(2, 0, 83, 20);
  BtnCancelar->setAutoRaise(true);
  BtnCancelar->setText(QStringLiteral("Volver"));
  BtnCancelar->setIcon(GlyphPicture(QStringLiteral("\u2716"), QColor(0xFF, 0x80, 0)));
  BtnCancelar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(BtnCancelar, &QToolButton::clicked, this, &QDialog::reject);

  ListView1 = Named(new QTreeWidget(this), "ListView1");
  ListView1->setGeometry(0, kPanel1Height, width(), height() - kPanel1Height);
  ListView1->setFrameShape(QFrame::NoFrame);
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(1);
  ListView1->setHeaderLabels(
      {QStringLiteral("T\u00EDtulos de los pos-it  creados (clic sobre uno lo abre)")});
  ListView1->setFont(Arial13(true));
  ListView1->setCursor(Qt::PointingHandCursor);
  ListView1->setIconSize(QSize(16, 16));
  SetPanelColor(*ListView1->viewport(), kListViewColor);
  connect(ListView1, &QTreeWidget::itemClicked, this, &TFormSelectTitulo::ListView1Click);
  // FillTitles only adds to the sorter, so replacing it on every close keeps a later filling from
  // listing each note twice.
  connect(this, &QDialog::finished, this, [this] { titleSorter_ = TitleSorter(CompareTitles); });
  ListView1->setFocus();
}

bool TFormSelectTitulo::FillTitles(bool showEmptyWarning) {
  // Asked once for the whole pass; together with each note's encryption, it decides which readable
  // title is listed.
  const bool hasAccess = state_.password.HasAccessOrLocked();
  notes_.ForEachNote([&](const Note& note, bool) {
    const NoteData& data = note.Data();
    titleSorter_.Add({std::string(ReadableNoteText(data.title, note.IsEncrypted(), hasAccess)),
                      note.Id(),
                      IconOfNote(data.openOnlyCalendar, data.alarmTime != 0, note.IsEncrypted())});
  });
  // An empty result leaves the tree untouched and returns before FitHeight, which reads the first
  // row.
  if (titleSorter_.Empty()) {
    if (showEmptyWarning)
      ShowMessageBox(QStringLiteral("No Hay Rezur Creados"), MessageType::Warning, this);
    return false;
  }
  // The rows follow the sorter's order, which ListView1Click relies on when it turns a row number
  // into an entry.
  ListView1->clear();
  for (const TitleEntry& entry : titleSorter_.Entries()) {
    auto* item = new QTreeWidgetItem(ListView1, {ToQ(entry.title)});
    item->setIcon(0, IconPicture(entry.icon));
  }
  FitHeight(ListView1->topLevelItemCount());
  ListView1->setColumnWidth(0, ListView1->width());
  return true;
}

// One row more than there are titles, never taller than the screen less 50.
void TFormSelectTitulo::FitHeight(int items) {
  const QRect first = ListView1->visualItemRect(ListView1->topLevelItem(0));
  const int rowHeight = std::max(first.height(), ListView1->sizeHintForRow(0));
  // For example, rows 18 pixels high and 5 titles give 19 × 6 + 21 + 10 = 145 pixels, well under a
  // 768-pixel screen's limit of 718.
  const int wanted = (rowHeight + 1) * (items + 1) + kPanel1Height + 10;
  resize(width(), std::min(wanted, ScreenSize().height() - 50));
  ListView1->resize(width(), height() - kPanel1Height);
}

void TFormSelectTitulo::ListView1Click() {
  // Sent first, so the hover timer is stopped before the note window takes the focus from the
  // list.
  emit holdOpen();
  QTreeWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  selectedIndex_ = ListView1->indexOfTopLevelItem(item);
  selectedTitle_ = item->text(0);
  // The row number indexes the sorter's entries directly; this is valid only because the rows were
  // added in that order.
  TFormNewRezur& note = notes_.ShowableWindow(titleSorter_.Entries()[selectedIndex_].noteId);
  note.show();
  note.raise();
  note.activateWindow();
  // Accepting emits finished, which resets the sorter and lets the opener react.
  accept();
}

void TFormSelectTitulo::keyPressEvent(QKeyEvent* event) {
  // Escape goes through reject, the same path as "Volver", so finished still fires.
  if (event->key() == Qt::Key_Escape)
    reject();
  else
    QDialog::keyPressEvent(event);
}

}  // namespace rz
