#pragma once
// A note laid out for printing on A4: a title band with "Rezur Zelvano: "
// and the note's title over the note's text in the note's own font, the text
// running on over as many pages as it needs.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "ui/report/Report.h"

class QWidget;

namespace rz {

class TQuickReportRezur {
 public:
  // font in points or pixels of a screen of screenDpi; the printout keeps its
  // physical size.
  TQuickReportRezur(const QString& noteTitle, const QStringList& lines, QFont font, QColor color,
                    double screenDpi);

  Report& Layout() { return report_; }
  // The modal preview; returns once the user has closed it.
  void Preview(QWidget* parent);

 private:
  Report report_;
};

}  // namespace rz
