#include "core/ZipListing.h"

#include "core/Globals.h"

namespace core {
namespace {

constexpr qsizetype kLineWidth = 80;
constexpr qsizetype kNameWidth = 50;
constexpr qsizetype kSizeWidth = 7;

// Writes the text into the line from the 1-based column on.
void put(QString& line, qsizetype column, const QString& text) { line.replace(column - 1, text.size(), text); }

QString twoDigits(int value) { return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0')); }

// A number as the system writes it (a leading blank for the sign), its last two characters.
QString lastTwo(int value) { return (QLatin1Char(' ') + QString::number(value)).right(2); }

void append(const QString& line) {
  UnzipListing& listing = unzipListing();
  listing.gUnzipListing += line + QStringLiteral("\r\n");
  ++listing.lines;
}

}  // namespace

UnzipListing& unzipListing() {
  static UnzipListing listing;
  return listing;
}

void resetUnzipListing() { unzipListing() = UnzipListing{}; }

void ReceiveDllMessage(const UnzipMember& member) {
  enterProc(QStringLiteral("ReceiveDllMessage"));
  const QString blank(kLineWidth, QLatin1Char(' '));
  if (unzipListing().lines == 0) {
    QString header = blank;
    put(header, 1, QStringLiteral("Filename:"));
    put(header, 53, QStringLiteral("Size"));
    put(header, 62, QStringLiteral("Date"));
    put(header, 71, QStringLiteral("Time"));
    append(header);
  }

  // A size wider than its columns keeps its last digit in column 57 and takes room from the name.
  const QString size = QString::number(member.size).rightJustified(kSizeWidth);
  const QDate day = member.modified.date();
  const QTime time = member.modified.time();
  QString line = blank;
  put(line, 1, member.name.left(kNameWidth));
  put(line, 58 - size.size(), size);
  put(line, 60, lastTwo(day.day()) + QLatin1Char('/'));
  put(line, 63, twoDigits(day.month()) + QLatin1Char('/'));
  put(line, 66, twoDigits(day.year()));
  put(line, 70, lastTwo(time.hour()) + QLatin1Char(':'));
  put(line, 73, twoDigits(time.minute()));
  append(line);
}

}  // namespace core
