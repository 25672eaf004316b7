#pragma once
// The note's button column `Panelbotones`: a scroll box of small flat tool
// buttons with a thin line along its right edge. It slides out at the left of
// the text area; the note window decides when.
#include <QWidget>

#include <cstdint>

#include "ui/widgets/DesignScale.h"

class QFrame;
class QScrollArea;
class QToolButton;

namespace rz {

class THighButton;

class NoteButtonColumn : public QWidget {
  Q_OBJECT

 public:
  NoteButtonColumn(const DesignScale& scale, QWidget* parent);

  // The width the column takes at the given height: a button's width plus 3,
  // plus the scroll bar's width when the buttons do not all fit.
  int RuleWidth(int height) const;
  // Lays the scroll box and the line out over the column's current size.
  void Arrange();

  QScrollArea* ScrollBox1;
  QWidget* Shape1;
  QToolButton* SpeedButton2;  // delete
  QToolButton* BtnTitulo;
  QToolButton* BtnFont;
  QToolButton* BtnEncrip;  // the encryption mark, kept as a toggle that is never shown
  QFrame* ShapeAlarma;     // behind the alarm button while an alarm is set
  QToolButton* BtnAlarma;
  THighButton* HighButtonColorDefecto;
  QToolButton* Btncolor;
  QToolButton* BtnFecha;
  THighButton* BtnOpenOnlyCalen;
  QToolButton* SpeedButton1;  // select all
  QToolButton* BtnCopiar;
  QToolButton* BtnPegar;
  QToolButton* BtnCortar;
  QToolButton* BtnUndo;
  QToolButton* Btnsort;
  QToolButton* BtnPrint;
  QToolButton* BtnAbirFichero;
  QToolButton* BtnGuardarFichero;
  QToolButton* BtnCorreo;

 private:
  QToolButton* AddButton(QRect designed, const QString& hint, const QString& glyph,
                         const QColor& ink);
  THighButton* AddSwitch(QRect designed, const QString& hint, uint32_t upColor, uint32_t downColor);
  QFrame* AddAlarmShape(QRect designed);
  int ScrollBarWidth() const;
  int ContentHeight() const;

  DesignScale scale_;
  QWidget* content_;
};

}  // namespace rz
