/*
 * Builds the list from three fixed rows and 49 generated ones, seven tab-separated fields each.
 * The generated values depend only on the row number, so every call gives the same list.
 */
#include "tools/demodata/DemoGrisonsSecurities.h"

namespace demodata {

QStringList grDemoSecurities() {
  QStringList lines{QStringLiteral("Graubündner Kantonalbank PS\t1234567\t100\tCHF\t148000\tD\t4100"),
                    QStringLiteral("Rhätische Bahn AG\t2345678\t50\tCHF\t21500\tD\t600"),
                    QStringLiteral("Obl. Kanton Graubünden 1 %\t3456789\t20000\tCHF\t20000\tZ\t200")};
  const char* names[] = {"Bergbahnen Piz Nair AG", "Holzbau Surselva AG", "Kraftwerke Hinterrhein AG",
                         "Obl. Gemeinde Chur 1.5 %", "Sägerei Valsot AG", "Kiesweg Domleschg AG",
                         "Sparkonto Bank Linth"};
  for (int i = 4; i <= 52; ++i) {
    // Row 4 becomes "Sägerei Valsot AG 4", 4000004, 40, CHF, 4000, "00", 80; row 5 is coded D and
    // row 9 is "00" again.
    const QString code = (i - 4) % 5 == 0 ? QStringLiteral("00") : QStringLiteral("D");
    // The arg calls fill the markers one after another, so a name must not contain a % directly
    // followed by a digit.
    lines << QStringLiteral("%1 %2\t%3\t%4\tCHF\t%5\t%6\t%7")
                 .arg(QString::fromUtf8(names[i % 7]))
                 .arg(i)
                 .arg(4000000 + i)
                 .arg(10 * i)
                 .arg(1000 * i)
                 .arg(code)
                 .arg(20 * i);
  }
  return lines;
}

}  // namespace demodata
