// The Lucerne barcode records over any master-data texts, stored page strings and schedule
// contents. The input's first lines are the GUIs, the print place and date and the values of
// the master-data keys below; the rest alternates a page (group, letters, page string) and a
// schedule (key, Inhalt, Data, Status, Zustand). Every record line is complete, the return and
// taxpayer records keep their field counts and no value holds a line break.
#include "canton/lu/LuBarcodeRecords.h"
#include "exchange/Compression.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

constexpr const char* kKeys[] = {"Modified", "PID", "AHVNrSt", "NameSt", "VornameSt", "GeburtsDSt",
                                 "Strasse",  "PLZ", "Ort",     "GUI",    "Bemerkung", "Land"};

void require(bool condition) {
  if (!condition) std::abort();
}

void checkRecord(const QString& line, const QString& open, const QString& close, int fields) {
  require(line.startsWith(open) && line.endsWith(close));
  const QString inner = line.mid(open.size(), line.size() - open.size() - close.size());
  require(inner.count(QLatin1Char(';')) == fields && inner.endsWith(QLatin1Char(';')));
}

bool tagged(const QString& line, const char* open, const char* close) {
  return line.startsWith(QLatin1String(open)) && line.endsWith(QLatin1String(close));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Master-data values and schedule contents keep their CR; a line of the input is one value.
  QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  qsizetype next = 0;
  auto take = [&] { return next < lines.size() ? lines.at(next++) : QString(); };
  canton::lu::LuBarcodeSource source;
  source.created = QDate(2015, 3, 15);
  source.canton = QStringLiteral("LU");
  source.taxPeriod = 2014;
  source.returnGui = take();
  source.clientGui = take();
  source.printPlace = take();
  source.printDate = take();
  for (const char* key : kKeys) source.master.emplace_back(QLatin1String(key), core::Variant(take()));
  while (next < lines.size()) {
    const QString group = take(), pages = take();
    source.pages.push_back({group.left(3).remove(QLatin1Char('\r')), pages.left(4).remove(QLatin1Char('\r')),
                            take().remove(QLatin1Char('\r'))});
    const QString key = take().left(11).remove(QLatin1Char('\r')).remove(QLatin1Char(';'));
    const QString inhalt = take(), scheduleData = take();
    source.schedules.push_back({key, inhalt, scheduleData, inhalt.size() % 2 == 0, take(), take()});
  }

  const QString text = canton::lu::LuBarcodeText(source);
  require(text.endsWith(QStringLiteral("<SE>\r\n")));
  QStringList records = text.split(QStringLiteral("\r\n"));
  records.removeLast();
  for (const QString& line : records) require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
  require(records.size() >= 4);
  checkRecord(records.at(0), QStringLiteral("<VB>"), QStringLiteral("<VE>"), 11);
  checkRecord(records.at(1), QStringLiteral("<HB>"), QStringLiteral("<HE>"), 11);
  const qsizetype master = records.lastIndexOf(QStringLiteral("<SB>Stammdaten;<SD>"));
  require(master >= 2 && records.last() == QLatin1String("<SE>"));
  for (qsizetype i = master + 1; i < records.size() - 1; ++i) require(tagged(records.at(i), "<WB>", ";<WE>"));
  for (qsizetype i = 2; i < master; ++i) {
    const QString& line = records.at(i);
    if (tagged(line, "<AB>", ";<AD>")) {
      require(i + 2 < master && tagged(records.at(i + 1), "<WB>", ";<WE>") && records.at(i + 2) == QLatin1String("<AE>"));
      i += 2;
      continue;
    }
    require(tagged(line, "<FB>", ";<FD>") || tagged(line, "<WB>", ";<WE>") || line == QLatin1String("<FE>"));
  }
  require(canton::lu::LuBarcodePacked(text, QStringLiteral("J")).left(11) ==
          QStringLiteral("05J%1").arg(exchange::ansiBytes(text).size(), 7, 10, QLatin1Char('0')).toLatin1() + '2');
  return 0;
}
