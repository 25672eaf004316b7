/*
 * Every event passes through a try block: a std::exception thrown by its handler becomes an error
 * box and the event counts as unhandled, while other exceptions pass on.
 */
#include "ui/app/RezurApplication.h"

#include <exception>

#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"

namespace rz {

RezurApplication::RezurApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool RezurApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowMessageBox(ErrorText(error), MessageType::Error);
  }
  return false;
}

}  // namespace rz
