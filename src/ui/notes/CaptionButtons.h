#pragma once
// The panel `PanelCerrarRezur` at the left of a note's caption strip, with
// the close button `BtnCerrar` and the small/large button `BtnMaxMin`. The
// panel paints its two buttons itself: as tool buttons of their own they
// were a sixth of the widgets of every note on the screen. The panel's
// colour is its palette's Window (red while an alarm is set). The buttons
// keep their designed names, by which the panel finds them for tests.
#include <QIcon>

#include <array>

#include "ui/widgets/DesignScale.h"
#include "ui/widgets/PaintedButtons.h"

namespace rz {

class CaptionButtons : public PaintedButtons {
  Q_OBJECT

 public:
  CaptionButtons(const DesignScale& scale, QWidget* parent);

  // The named button's hint and its centre in the panel.
  QString ButtonHint(const char* name) const;
  QPoint ButtonCenter(const char* name) const;

 signals:
  void closeClicked();
  void sizeClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  int ButtonAt(QPoint point) const override;
  QRect ShownPlace(int index) const override;
  QString Hint(int index) const override;
  void Click(int index) override;

 private:
  struct Button {
    const char* name;
    QRect place;
    QString hint;
    QIcon picture;
    void (CaptionButtons::*clicked)();
  };

  Button Made(const char* name, int left, const QString& hint, const QString& glyph,
              void (CaptionButtons::*clicked)()) const;
  const Button* Find(const char* name) const;
  const Button& At(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

  DesignScale scale_;
  std::array<Button, 2> buttons_;
};

}  // namespace rz
