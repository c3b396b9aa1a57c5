#include "tools/demodata/DemoZurichAllocation.h"

#include "tools/demodata/DemoGrisonsSeededReturn.h"

#include <QStringList>

namespace demodata {
namespace {

// 30 securities with foreign withholding tax: rows 25 to 30 go to the continuation sheet.
QStringList da2Lines() {
  const char* issuers[] = {"Nordhafen Shipping", "Alpenglanz Chemie", "Rheinufer Energie", "Lagune Telecom",
                           "Fjordlicht Fisch",   "Tulpenfeld Bank"};
  const char* countries[] = {"NO", "DE", "DE", "IT", "NO", "NL"};
  const char* currencies[] = {"NOK", "EUR", "EUR", "EUR", "NOK", "EUR"};
  QStringList lines;
  for (int r = 1; r <= 30; ++r) {
    const int kind = (r - 1) % 6;
    const int gross = 1000 + 40 * r;
    const int foreign = gross * 25 / 100;
    const int credit = gross * 15 / 100;
    lines << QStringLiteral("Aktien %1 Serie %2\t%3\t%4\t%5\t15.%6\t%7\t%8\t%9\t%10\t%11\t")
                 .arg(QLatin1String(issuers[kind]))
                 .arg(r)
                 .arg(100 + 10 * r)
                 .arg(gross)
                 .arg(QLatin1String(countries[kind]))
                 .arg(r % 12 + 1, 2, 10, QLatin1Char('0'))
                 .arg(3400000 + r)
                 .arg(foreign)
                 .arg(foreign - credit)
                 .arg(QLatin1String(currencies[kind]))
                 .arg(credit);
  }
  return lines;
}

}  // namespace

std::optional<QString> writeZhAssociationAndAllocation(platform::Database& database, const QString& dataFolder) {
  if (auto failure = writeGrSeededReturn(database, dataFolder,
                                         {kZhAssociationReturn,
                                          QStringLiteral(":/demodata/pages-zh-association/"),
                                          {{"WJ0", "WJ", "AB"}, {"VJA", "VJ", "ABCD"}},
                                          QStringLiteral("ZH")}))
    return failure;
  // The main return first, as opening a page reads it, then the domicile supplement and the
  // supplementary sheet before the allocation, which takes their figures as saved; the
  // tax-credit forms before their continuation sheet; the main return again after them all.
  return writeGrSeededReturn(
      database, dataFolder,
      {kZhAllocationReturn,
       QStringLiteral(":/demodata/pages-zh-allocation/"),
       {{"GHS", "GH", "ABCD"},
        {"EAA", "EA", "AB"},
        {"SL0", "SL", "AB"},
        {"SAA", "SA", "ABCD"},
        {"DA2", "D2", "ABCD"},
        {"DAA", "DA", "A"},
        {"D3A", "D3", "ABCD"},
        {"GHS", "GH", "ABCD"}},
       QStringLiteral("ZH"),
       {{"DA2D2BVN170", 11, da2Lines()},
        // Gross income, foreign tax, the rate applied to the foreign tax and the credit; the
        // second rate is a fraction and keeps its typed credit.
        {"D3AD3BVN072",
         7,
         {QStringLiteral("Lizenzerträge Nordhafen\tNO\t12000\t1800\t3.5\t63\t"),
          QStringLiteral("Zinsen Anleihe Lagune\tIT\t8000\t2080\t1/4\t500\t"),
          QStringLiteral("Dividende Tulpenfeld\tNL\t5000\t750\t5\t38\t")}}},
       {QStringLiteral("D3AD3BVD001")}});
}

}  // namespace demodata
