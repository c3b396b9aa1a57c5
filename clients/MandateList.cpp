#include "clients/MandateList.h"

#include "platform/Win1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <utility>

namespace clients {
namespace {

constexpr qsizetype kCut = 50;
constexpr char kHeaderRow[] = "MANDATEMANDATE_NRTAX_MANDATETAXTOWN_STATE";

QString withoutLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
  return text.mid(start);
}

QString withoutBlanks(const QString& text) {
  QString value = withoutLeadingBlanks(text);
  qsizetype end = value.size();
  while (end > 0 && value[end - 1] == QLatin1Char(' ')) --end;
  value.truncate(end);
  return value;
}

// The fields of a line, numbered from 1; a field the line lacks is empty.
class Fields {
 public:
  explicit Fields(QString line) {
    line.replace(QLatin1Char('\t'), QLatin1Char(';'));
    line += QLatin1Char(';');
    fields_ = line.split(QLatin1Char(';'));
  }
  // Leading blanks removed.
  QString raw(int n) const { return n >= 1 && n <= fields_.size() ? withoutLeadingBlanks(fields_.at(n - 1)) : QString(); }
  QString trimmed(int n) const { return withoutBlanks(raw(n)); }
  QString cut(int n) const { return raw(n).left(kCut); }
  QString trimmedCut(int n) const { return trimmed(n).left(kCut); }
  // A social-security number kept only at its one length.
  QString ofLength(int n, qsizetype length) const {
    const QString value = trimmed(n);
    return value.size() == length ? value : QString();
  }

 private:
  QStringList fields_;
};

bool isHeaderRow(const Fields& fields) {
  QString joined = fields.trimmed(1) + fields.trimmed(2);
  joined.remove(QLatin1Char('.'));
  return joined == QLatin1String(kHeaderRow);
}

QString lineKind(const Fields& fields) {
  return fields.trimmed(4) == QLatin1String("0") ? QStringLiteral("J") : QStringLiteral("N");
}

MandateLine lineValues(const Fields& f, int lineNumber, const QString& natJur) {
  MandateLine line;
  line.lineNumber = lineNumber;
  line.STPflNummer = f.raw(1);
  line.Kanton = f.trimmed(2).toUpper();
  line.NebenDomizil = f.trimmed(3) != QLatin1String("0");
  line.ZivilstandID = MandateZivilstand(f.raw(5));
  if (natJur == QLatin1String("J") && f.trimmed(7) == QLatin1String("AG")) {
    line.NameSt = (f.trimmed(6) + QStringLiteral(" AG")).left(kCut);
  } else {
    line.NameSt = f.trimmedCut(6);
    line.VornameSt = f.trimmedCut(7);
  }
  line.RegisterNr = f.trimmedCut(8);
  line.AHVNrSt = f.ofLength(9, 14);
  line.NeueAHVNrST = f.ofLength(10, 17);
  line.GeburtsDSt = f.trimmedCut(11);
  line.KonfSTID = MandateKonfession(f.trimmed(12));
  line.BerufSt = f.trimmedCut(13);
  line.NameEG = f.trimmedCut(14);
  line.VornameEG = f.trimmedCut(15);
  line.AHVNrEG = f.ofLength(16, 14);
  line.NeueAHVNrEG = f.ofLength(17, 17);
  line.GeburtsDEG = f.trimmedCut(18);
  line.KonfEGID = MandateKonfession(f.trimmed(19));
  line.BerufEG = f.trimmedCut(20);
  line.Adr1 = f.trimmedCut(21);
  line.Adr2 = f.trimmedCut(22);
  line.Strasse = f.trimmedCut(23);
  line.PLZ = f.cut(24);
  line.Ort = f.cut(25);
  line.GmdPLZ = f.raw(26);
  line.GmdName = f.raw(27);
  return line;
}

}  // namespace

QString DecodeMandateList(const QByteArray& bytes) {
  static const QByteArray bom("\xEF\xBB\xBF");
  if (bytes.startsWith(bom)) return QStringDecoder(QStringDecoder::Utf8)(bytes.mid(bom.size()));
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? platform::win1252::decode(bytes) : text;
}

std::int32_t MandateZivilstand(const QString& text) {
  if (text == QLatin1String("verheiratet")) return 9;
  if (text == QLatin1String("geschieden")) return 10;
  if (text == QLatin1String("getrennt")) return 11;
  if (text == QLatin1String("verwittwet")) return 12;
  if (text == QLatin1String("einget. Partners.")) return 82;
  return 8;
}

std::int32_t MandateKonfession(const QString& text) {
  if (text == QStringLiteral("römisch-katholisch")) return 1;
  if (text == QLatin1String("reformiert")) return 2;
  if (text.isEmpty()) return 5;
  return 4;
}

MandateList ParseMandateList(const QByteArray& bytes, const QString& natJur, const QSet<QString>& kantone) {
  QString text = DecodeMandateList(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = text.split(QLatin1Char('\n'));

  MandateList list;
  // Fields 9 and 11 of the last line that made a client.
  std::optional<std::pair<QString, QString>> lastClient;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    const int lineNumber = static_cast<int>(i) + 1;
    if (line.trimmed().isEmpty()) continue;
    const Fields fields(line);
    if (i == 0 && isHeaderRow(fields)) continue;
    if (lineKind(fields) != natJur) continue;

    QChar unmappable;
    if (!platform::win1252::encode(line, &unmappable)) {
      list.errors.push_back({lineNumber, MandateFault::UnmappableCharacter, QString(unmappable)});
      continue;
    }
    MandateLine values = lineValues(fields, lineNumber, natJur);
    if (values.STPflNummer.trimmed().isEmpty()) {
      list.errors.push_back({lineNumber, MandateFault::NoClientNumber, {}});
      continue;
    }
    if (values.NameSt.isEmpty() || fields.trimmed(6).isEmpty()) {
      list.errors.push_back({lineNumber, MandateFault::NoName, {}});
      continue;
    }
    if (!kantone.contains(values.Kanton)) {
      list.errors.push_back({lineNumber, MandateFault::UnknownKanton, fields.trimmed(2)});
      continue;
    }
    // A natural person with the number and birth date of the client before is that client's
    // further return.
    const std::pair<QString, QString> person{fields.raw(9), fields.raw(11)};
    values.continuesClient = natJur != QLatin1String("J") && lastClient == person;
    if (!values.continuesClient) lastClient = person;
    list.lines.push_back(std::move(values));
  }
  return list;
}

}  // namespace clients
