// The Solothurn barcode records over any master-data texts and stored page strings. The
// input's first lines are the values of the master-data keys below, the rest triples of
// group, page letters and page string. Every record line keeps its field count and no value
// of the return, taxpayer or master-data records holds a ";" or a line break.
#include "canton/so/SoBarcodeRecords.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>

#include <cstdlib>

namespace {

constexpr const char* kKeys[] = {"Modified", "RegisterNr", "AHVNrSt", "NameSt", "VornameSt", "GeburtsDSt",
                                 "Strasse",  "PLZ",        "Ort",     "PID",    "GUI",       "Land"};

void require(bool condition) {
  if (!condition) std::abort();
}

// A record line "<open>f1;f2;…;<close>" with exactly `fields` fields.
void checkRecord(const QString& line, const QString& open, const QString& close, int fields) {
  require(line.startsWith(open) && line.endsWith(close));
  const QString inner = line.mid(open.size(), line.size() - open.size() - close.size());
  require(inner.count(QLatin1Char(';')) == fields && inner.endsWith(QLatin1Char(';')));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList lines = fuzz::text(data, size).split(QLatin1Char('\n'));
  qsizetype next = 0;
  auto take = [&] { return next < lines.size() ? lines.at(next++) : QString(); };
  canton::so::SoBarcodeSource source;
  source.created = QDate(2015, 3, 15);
  source.canton = QStringLiteral("SO");
  source.taxPeriod = 2014;
  source.returnGui = take();
  source.clientGui = take();
  for (const char* key : kKeys) source.master.emplace_back(QLatin1String(key), core::Variant(take()));
  while (next < lines.size()) {
    const QString group = take(), pages = take();
    source.pages.push_back({group.left(3).remove(QLatin1Char('\r')), pages.left(4).remove(QLatin1Char('\r')),
                            take().remove(QLatin1Char('\r'))});
  }

  const QString text = canton::so::SoBarcodeText(source);
  require(text.endsWith(QStringLiteral("<SE>\r\n")));
  QStringList records = text.split(QStringLiteral("\r\n"));
  records.removeLast();
  require(records.size() >= 4);
  checkRecord(records.at(0), QStringLiteral("<VB>"), QStringLiteral("<VE>"), 11);
  checkRecord(records.at(1), QStringLiteral("<HB>"), QStringLiteral("<HE>"), 9);
  const qsizetype master = records.indexOf(QStringLiteral("<SB>Stammdaten;<SD>"));
  require(master >= 2 && records.last() == QLatin1String("<SE>"));
  for (qsizetype i = master + 1; i < records.size() - 1; ++i)
    checkRecord(records.at(i), QStringLiteral("<WB>"), QStringLiteral("<WE>"), 2);
  for (qsizetype i = 2; i < master; ++i) {
    const QString& line = records.at(i);
    require(line.startsWith(QLatin1String("<FB>")) || line.startsWith(QLatin1String("<WB>")) ||
            line == QLatin1String("<FE>") || line == QLatin1String("<AE>"));
  }
  require(canton::so::SoBarcodePacked(text, QStringLiteral("J")).startsWith(
      QStringLiteral("05J%1").arg(text.size(), 7, 10, QLatin1Char('0')).toLatin1() + '1'));
  return 0;
}
