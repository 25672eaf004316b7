#pragma once
// The maker's web address as a link: blue, underlined, with a hand cursor; a
// left click opens it in the default browser. Shared by the configuration and
// help windows.
#include <QLabel>

namespace rz {

class MakerLink : public QLabel {
  Q_OBJECT

 public:
  MakerLink(const QFont& font, QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace rz
