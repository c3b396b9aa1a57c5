#pragma once

#include "platform/PdfPrinter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace canton_testing {

// The print-out of a computation window printed to PDF and read back with pdftotext: its
// lines as laid out, blanks joined, and the boxes of its words.
struct Printout {
  QStringList lines;
  QString bbox;
};

// Prints with `drucken` into the PDF file at the path and reads it back; the file goes.
inline Printout printout(const QString& pdf, const std::function<void()>& drucken) {
  platform::setPendingPdfFile(pdf);
  drucken();
  EXPECT_TRUE(QFile::exists(pdf));
  auto run = [&pdf](QStringList args) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    EXPECT_TRUE(p.waitForFinished(-1));
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  Printout out;
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  for (QString line : run({QStringLiteral("-layout")}).split(QLatin1Char('\n'))) {
    line = line.replace(QChar(0xFB02), QStringLiteral("fl")).replace(QChar(0xFB01), QStringLiteral("fi"));
    line = line.replace(blanks, QStringLiteral(" ")).trimmed();
    if (!line.isEmpty()) out.lines << line;
  }
  out.bbox = run({QStringLiteral("-bbox")});
  QFile::remove(pdf);
  return out;
}

// The first line after `from` that holds the text; -1 when none does.
inline int findLine(const QStringList& lines, const QString& text, int from = -1) {
  for (int i = from + 1; i < lines.size(); ++i)
    if (lines[i].contains(text)) return i;
  return -1;
}

inline std::string shown(const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// Each row stands on a line after the line of the row before it.
inline void expectInOrder(const QStringList& lines, const QStringList& rows) {
  int at = -1;
  for (const QString& row : rows) {
    const int next = findLine(lines, row, at);
    EXPECT_GT(next, at) << row.toStdString() << '\n' << shown(lines);
    if (next > at) at = next;
  }
}

// Every word of the print-out ends inside the page; the number of its pages.
inline int expectWithinThePage(const QString& bbox) {
  static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
  static const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\""));
  const double width = page.match(bbox).captured(1).toDouble();
  EXPECT_GT(width, 500);
  for (auto it = word.globalMatch(bbox); it.hasNext();) EXPECT_LE(it.next().captured(1).toDouble(), width);
  return static_cast<int>(bbox.count(QStringLiteral("<page ")));
}

// The top of the print-out's first word in points from the page's top edge.
inline double firstWordTop(const QString& bbox) {
  static const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\""));
  return word.match(bbox).captured(1).toDouble();
}

}  // namespace canton_testing
