/*
 * Gives two fixed rows of 19 tab-separated fields; the last field is the net yield, 48000 - 9000 -
 * 2500 - 1500 = 35000 in the first.
 */
#include "tools/demodata/DemoGrisonsProperties.h"

namespace demodata {

QStringList grDemoProperties() {
  return {QStringLiteral("GR\t1207\tSagaweg 7\tGewerbeliegenschaft\tTannberg\t\tSägerei und Lager\t\t\t\t01\t\t\t\t"
                         "48000\t9000\t2500\t1500\t35000"),
          QStringLiteral("ZH\t3318\tSeestrasse 40\tWohnhaus\tWädenswil\t\tVermietung\t\t\t\t01\t\t\t\t"
                         "30000\t6000\t2000\t\t22000")};
}

}  // namespace demodata
