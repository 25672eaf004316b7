#pragma once
// The please-wait window shown while a mail is being sent: a small tool window
// without border icons captioned "Enviando Correo...", with "Por favor
// Espere........" in its panel.
// It blocks input to the window it waits over and to nothing else, so every
// other window repaints and every timer runs while the send goes on.
#include <QWidget>

class QLabel;

namespace rz {

class TFormEspere : public QWidget {
  Q_OBJECT

 public:
  explicit TFormEspere(QWidget* over);

 private:
  QLabel* Caption;
  QLabel* Panel1;
};

}  // namespace rz
