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

// Shows the one please-wait window over the given window, reusing it when it
// is already shown; it returns at once, the window painted by the event loop.
void ShowWaitWindow(QWidget* over);
// Destroys the please-wait window, if there is one.
void CloseWaitWindow();
// The please-wait window while it exists, for tests.
TFormEspere* WaitWindow();

}  // namespace rz
