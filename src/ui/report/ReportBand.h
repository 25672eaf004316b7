#pragma once
// The elements of a banded report. Lengths are millimetres, positions
// relative to the band's top-left corner.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ui/report/ReportPicture.h"

namespace rz {

struct ReportLabel {
  QRectF boxMm;
  QString text;
  QFont font;
  QColor color = Qt::black;
  // No colour: transparent.
  QColor background;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool framed = false;
};

// Lines that wrap at the block's width; the block grows downwards with them,
// and the band with it, breaking across pages so that every line prints.
struct ReportTextBlock {
  QRectF boxMm;
  QStringList lines;
  QFont font;
  QColor color = Qt::black;
  QColor background = Qt::white;
};

struct ReportBand {
  // A band without height or elements does not print.
  double heightMm = 0;
  QColor background = Qt::white;
  bool bottomLine = false;
  std::vector<ReportLabel> labels;
  std::vector<ReportPicture> pictures;
  std::optional<ReportTextBlock> text;

  bool IsEmpty() const { return heightMm <= 0 && labels.empty() && pictures.empty() && !text; }
};

}  // namespace rz
