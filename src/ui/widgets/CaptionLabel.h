#pragma once
// A caption strip whose own buttons stand at its left, over the label: the
// text is centred on the strip while that leaves the buttons clear, and
// otherwise starts right of them and ends in an ellipsis where the strip
// ends, so that its start is always seen. text() keeps the whole text.
#include <QLabel>

namespace rz {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The text as it is drawn now.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The part of the strip that no child covers from the left.
  QRect FreeRect() const;
  bool FitsCentred() const;
};

}  // namespace rz
