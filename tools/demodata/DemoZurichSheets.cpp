#include "tools/demodata/DemoZurichSheets.h"

#include "tools/demodata/DemoClientDb.h"
#include "tools/demodata/DemoPageSaves.h"
#include "tools/demodata/DemoZurichReturn.h"

namespace demodata {

std::optional<QString> writeZhDemoSheets(const QString& dataFolder) {
  return saveDemoFormsAsTheProgramDoes(QStringLiteral(FISKARO_DEMO_PROGRAM_DIR),
                                       dataFolder + QLatin1Char('/') + QLatin1String(kClientDbName), kSeeweidReturn,
                                       QStringLiteral("ZH"), 1, true,
                                       {{"BE1", "BE", "A"},
                                        {"BEA", "BE", "A"},
                                        {"NAA", "NA", "A"},
                                        {"AI0", "AI", "AB"},
                                        {"AI1", "AI", "AB"},
                                        {"AEA", "AE", "A"},
                                        {"EJA", "EJ", "A"},
                                        {"HJ0", "HJ", "A"},
                                        {"HJ1", "HJ", "A"},
                                        {"BJA", "BJ", "AB"},
                                        {"FRA", "FR", "A"},
                                        {"VVA", "VV", "A"},
                                        {"GHS", "GH", "ABCD"}});
}

}  // namespace demodata
