/*
 * Builds the colour palette dialog for a note: a top row with a button that opens the system
 * colour dialog and a cancel button, four rows of eight fixed swatches, and one row of eight user
 * swatches whose colours are read from and written to the options file. Every size is a design
 * number passed through scale_. Every choice goes through Choose, which stores selectedColor_ and
 * accepts, so ExecuteColorDialog can copy the choice out. SetSelectedColor runs before exec so
 * that MarkCurrentColor labels the matching swatches. A release of any button other than the left
 * on a user swatch edits and saves that swatch instead of closing the dialog.
 */
#include "ui/notes/TFormColores.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "core/errors/Errors.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/ObjectName.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

// The layout as designed at 120 pixels per inch.
constexpr int kClientWidth = 461;
constexpr int kTopRowHeight = 29;
// With the top and user rows, the designed height is 29 + 41 + 41 + 41 + 46 + 49 = 247, the sum
// the constructor computes.
constexpr std::array<int, 4> kFixedRowHeights = {41, 41, 41, 46};
constexpr int kUserRowHeight = 49;
// Eight swatches take 8 × 57 = 456 of the 461 designed width.
constexpr int kSwatchWidth = 57;
constexpr int kSwatchesPerRow = 8;

constexpr TColor kSwatchDownColor = clWhite;

// The number is padded to three digits, so n = 1 gives "HighButton001", which stays distinct from
// the fixed swatch "HighButton1".
QString UserSwatchName(int n) {
  return QStringLiteral("HighButton%1").arg(n, 3, 10, QLatin1Char('0'));
}

}  // namespace

// The colours are in swatch order, and BuildFixedRows reads entry row × 8 + column.
const std::array<TColor, TFormColores::kFixedColorCount> TFormColores::kFixedColors = {
    16777215, 14942207, 16053482, 14609375, 15394019, 14017000, 13362404, 14803455,
    15658734, 14286847, 15658719, 13295564, 14538194, 12505564, 12508894, 13421823,
    14079702, 13041663, 14406337, 12310462, 13879749, 11059664, 11458519, 11316479,
    13090511, 11984115, 14601689, 8700415,  12958921, 16774369, 12566272, 7376632,
};

TFormColores::TFormColores(OptionsFile options, QWidget* parent)
    : QDialog(parent), scale_(*this), options_(std::move(options)) {
  setWindowTitle(QStringLiteral("Seleccionar Color de Rezur"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(scale_.Font(QStringLiteral("MS Sans Serif"), 13));
  int designedHeight = kTopRowHeight + kUserRowHeight;
  for (int height : kFixedRowHeights) designedHeight += height;
  // The panels built next size themselves from width() and height(), so the fixed size must
  // already be set.
  setFixedSize(scale_(kClientWidth), scale_(designedHeight));
  BuildTopRow();
  BuildFixedRows();
  BuildUserRow();
  CentreOnScreen(*this);
  // This must run after BuildUserRow, because it writes into UserSwatches, which holds nulls until
  // that row is built.
  LoadUserColors();
}

void TFormColores::BuildTopRow() {
  Panel1 = Named(new QWidget(this), "Panel1");
  Panel1->setGeometry(0, 0, width(), scale_(kTopRowHeight));
  SpeedButton1 = Named(new QToolButton(Panel1), "SpeedButton1");
  SpeedButton1->setText(QStringLiteral("Otros..."));
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setGeometry(scale_(3), 0, scale_(66), scale_(27));
  connect(SpeedButton1, &QToolButton::clicked, this, &TFormColores::SpeedButton1Click);
  BitBtn1 = Named(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  QStringLiteral("Cancelar"), Panel1),
                  "BitBtn1");
  BitBtn1->setGeometry(scale_(352), 0, scale_(103), scale_(29));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Rows and swatches are placed from their scaled edges, so that rounding
// leaves no gaps between them.
void TFormColores::BuildFixedRows() {
  // top and bottom are design numbers. Row 0 spans scale_(29) to scale_(70) and row 1 starts at
  // scale_(70), so neighbouring rows share one scaled edge.
  int top = kTopRowHeight;
  for (std::size_t row = 0; row < FixedRows.size(); ++row) {
    const int bottom = top + kFixedRowHeights[row];
    QWidget* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(row + 2));
    panel->setGeometry(0, scale_(top), width(), scale_(bottom) - scale_(top));
    FixedRows[row] = panel;
    for (int column = 0; column < kSwatchesPerRow; ++column) {
      // Row 1, column 2 gives index 10, the swatch named HighButton11.
      const int index = static_cast<int>(row) * kSwatchesPerRow + column;
      THighButton* swatch =
          NewSwatch(panel, column * kSwatchWidth, QStringLiteral("HighButton%1").arg(index + 1));
      swatch->SetUpColor(kFixedColors[index]);
      swatch->SetBevelInner(THighButton::Bevel::Lowered);
      connect(swatch, &THighButton::OnClick, this, [this, swatch] { HighButton2Click(swatch); });
      FixedSwatches[index] = swatch;
    }
    top = bottom;
  }
}

void TFormColores::BuildUserRow() {
  int top = kTopRowHeight;
  for (int height : kFixedRowHeights) top += height;
  Panel6 = Named(new QWidget(this), "Panel6");
  // The user row takes whatever height is left below the fixed rows, so rounding in the total
  // height ends up here.
  Panel6->setGeometry(0, scale_(top), width(), height() - scale_(top));
  Panel6->setToolTip(QStringLiteral("boton Derecho, almacena color // Izquierdo Seleciona"));
  for (int n = 1; n <= kUserColorCount; ++n) {
    THighButton* swatch = NewSwatch(Panel6, (n - 1) * kSwatchWidth, UserSwatchName(n));
    swatch->SetUpColor(clBtnFace);
    connect(swatch, &THighButton::OnMouseUp, this,
            [this, n](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
              HighButton001MouseUp(n, button);
            });
    UserSwatches[n - 1] = swatch;
  }
}

THighButton* TFormColores::NewSwatch(QWidget* row, int left, const QString& name) {
  auto* swatch = new THighButton(row);
  swatch->setObjectName(name);
  // The width is the difference of scaled edges, e.g. scale_(114) − scale_(57) for the second
  // swatch. The height copies the row's, so the row's geometry must be set before this call.
  swatch->setGeometry(scale_(left), 0, scale_(left + kSwatchWidth) - scale_(left), row->height());
  swatch->SetDownColor(kSwatchDownColor);
  return swatch;
}

// A stored text that is not a colour is reported and leaves its swatch at
// the button face; the other swatches still take their stored colours, so
// one bad key never hides or replaces the user's other colours.
void TFormColores::LoadUserColors() {
  for (int n = 1; n <= kUserColorCount; ++n) {
    try {
      UserSwatches[n - 1]->SetUpColor(options_.ReadPaletteColor(n));
    } catch (const EConvertError& error) {
      ShowMessageBox(ErrorText(error), MessageType::Error, parentWidget());
    }
  }
}

void TFormColores::SaveUserColor(int n) {
  try {
    options_.WritePaletteColor(n, UserSwatches[n - 1]->UpColor());
  } catch (const EWriteError& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error, this);
  }
}

void TFormColores::MarkCurrentColor() {
  const auto mark = [this](THighButton* swatch) {
    // The check is exact equality, so a fixed swatch and a user swatch with the same colour both
    // read "Actual".
    swatch->SetCaption(swatch->UpColor() == selectedColor_ ? QStringLiteral("Actual") : QString());
  };
  for (THighButton* swatch : FixedSwatches) mark(swatch);
  for (THighButton* swatch : UserSwatches) mark(swatch);
}

void TFormColores::SetSelectedColor(TColor color) {
  selectedColor_ = color;
  MarkCurrentColor();
}

bool TFormColores::ExecuteColorDialog(TColor& color) {
  SetSelectedColor(color);
  if (exec() != QDialog::Accepted) return false;
  color = selectedColor_;
  return true;
}

// A swatch reports a click on every mouse-button release, so any release
// chooses its colour.
void TFormColores::HighButton2Click(THighButton* swatch) { Choose(swatch->UpColor()); }

// The left button chooses the swatch's colour; any other button stores a new
// one in it through the colour dialog and leaves the palette open.
void TFormColores::HighButton001MouseUp(int n, Qt::MouseButton button) {
  THighButton* swatch = UserSwatches[n - 1];
  if (button == Qt::LeftButton) {
    Choose(swatch->UpColor());
    return;
  }
  // No value means the user cancelled, and the swatch and the file are left as they were.
  const std::optional<QColor> chosen =
      Dialogs::Current().ChooseColor(ToQColor(swatch->UpColor()), this);
  if (!chosen) return;
  swatch->SetUpColor(FromQColor(*chosen));
  SaveUserColor(n);
}

void TFormColores::SpeedButton1Click() {
  const std::optional<QColor> chosen =
      Dialogs::Current().ChooseColor(ToQColor(selectedColor_), this);
  // The system dialog opens on the current selection. If it is cancelled, the palette stays open.
  if (chosen) Choose(FromQColor(*chosen));
}

void TFormColores::Choose(TColor color) {
  selectedColor_ = color;
  accept();
}

}  // namespace rz
