#pragma once

#include "core/SchemaTypes.h"
#include "platform/Database.h"
#include "platform/DbResult.h"
#include "tools/demodata/DemoBaselReturn.h"
#include "tools/demodata/DemoGrisonsReturn.h"
#include "tools/demodata/DemoLucerneReturn.h"
#include "tools/demodata/DemoSchaffhausenReturn.h"
#include "tools/demodata/DemoSolothurnReturn.h"
#include "tools/demodata/DemoBaselLandReturn.h"
#include "tools/demodata/DemoObwaldenReturn.h"
#include "tools/demodata/DemoTicinoReturn.h"
#include "tools/demodata/DemoBernReturn.h"
#include "tools/demodata/DemoUriReturn.h"
#include "tools/demodata/DemoJuraReturn.h"
#include "tools/demodata/DemoFribourgReturn.h"
#include "tools/demodata/DemoGlarusReturn.h"
#include "tools/demodata/DemoThurgauReturn.h"
#include "tools/demodata/DemoAppenzellReturn.h"
#include "tools/demodata/DemoSchwyzReturn.h"
#include "tools/demodata/DemoNeuchatelReturn.h"
#include "tools/demodata/DemoValaisReturn.h"
#include "tools/demodata/DemoNidwaldenReturn.h"
#include "tools/demodata/DemoZugReturn.h"
#include "tools/demodata/DemoZurichReturn.h"
#include "tools/demodata/FormSeeds.h"
#include "tools/demodata/Seeds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The demo's client database and the data folder that holds it.
namespace demodata {

inline constexpr char kClientDbName[] = "fiskaroJur.MDB";
// The year of the program the demo data is made for.
inline constexpr std::int16_t kProgramYear = 2015;

// The statements that write the seed rows, each value as the program stores it (DemoStorage.h).
// A row of a table with a GUI column that gives no GUI gets a new identifier. A column that
// its table lacks: NotFound.
platform::DbResult<std::vector<core::schema::SeedRow>> seedStatements(const std::vector<SeedTable>& seeds);

// A new client database at the path with every table, filled with the seeds; either complete
// or not made at all.
platform::DbResult<platform::Database> createDemoClientDb(const QString& path);

// Makes the data folder with the demo's client database and, with `returnPages`, the Geneva
// form-data database holding the demo company's pages seeded in `formSeeds` (FormSeeds.h),
// the Graubünden one holding the pages of Alpina Holz AG seeded in `grFormSeeds`, the
// Solothurn one holding those of Aarefeld Präzisionsteile AG seeded in `soFormSeeds`, the
// Lucerne one holding those of Reusstal Präzision AG seeded in `luFormSeeds`, the
// Liechtenstein one holding those of Rheinbogen Handels AG (DemoLiechtensteinReturn.h), the
// Basel-Stadt one holding those of Rheinbord Apparatebau AG seeded in `bsFormSeeds`, the
// Zurich one holding those of Seeweid Maschinenbau AG seeded in `zhFormSeeds`, the
// Schaffhausen one holding those of Randenblick Werkzeugbau AG seeded in `shFormSeeds`, the Zug
// one holding those of Lorzenau Handels AG seeded in `zgFormSeeds`, the Basel-Landschaft one
// holding those of Birsmatt Laborbedarf AG seeded in `blFormSeeds`, the Obwalden one holding
// those of Sarnaheim Holzbau AG seeded in `owFormSeeds`, the Ticino one holding
// those of Castagneto Meccanica SA (DemoTicinoReturn.h), the Bern one holding those of
// Aarmatt Holzbau AG seeded in `beFormSeeds`, the Uri one holding those of Reussfeld
// Maschinenbau AG (DemoUriReturn.h), the Jura one holding those of Vorbourg Horlogerie SA
// (DemoJuraReturn.h), the Fribourg one holding those of Sarinemont Mécanique SA and of the
// association Chœur mixte de Broyeval (DemoFribourgReturn.h), the Glarus one holding those of
// Linthboden Textil AG (DemoGlarusReturn.h), the Thurgau one holding those of Thurau
// Präzisionsmechanik AG and Seerhein Logistik AG (DemoThurgauReturn.h), the Appenzell
// Ausserrhoden one holding those of Säntisblick Maschinenbau AG and Hundwiler Beteiligungen AG
// (DemoAppenzellReturn.h), the Schwyz one holding those of Mythenblick Apparatebau AG and
// Musikverein Etzelgrund (DemoSchwyzReturn.h), the Neuchâtel one holding those of Horlogerie
// Pouillerel SA and of the association Société de musique L'Écho du Lac (DemoNeuchatelReturn.h),
// the Valais one holding those of Rhônemont Constructions SA and of the association Société de
// développement de Bisse-Vieux (DemoValaisReturn.h), the Nidwalden one holding those of
// Stanserhorn Seilbahntechnik AG, Korporation Buochs-Ennerberg and Jodlerklub Bürgenstock
// (DemoNidwaldenReturn.h), the
// export file and last year's data folder of DemoTransferFiles.h;
// without it the start-up copies the form-data database from its template. No user database:
// it would switch user mode on. A path that exists already is refused and left untouched; a
// faulty seed makes nothing; the folder appears complete or not at all. Nothing when it was
// made, else why not.
std::optional<QString> makeDemoDataFolder(const QString& folder, bool returnPages = false,
                                          const QString& formSeeds = kFormSeedFolder,
                                          const QString& grFormSeeds = kGrFormSeedFolder,
                                          const QString& soFormSeeds = kSoFormSeedFolder,
                                          const QString& luFormSeeds = kLuFormSeedFolder,
                                          const QString& bsFormSeeds = kBsFormSeedFolder,
                                          const QString& zhFormSeeds = kZhFormSeedFolder,
                                          const QString& shFormSeeds = kShFormSeedFolder,
                                          const QString& zgFormSeeds = kZgFormSeedFolder,
                                          const QString& blFormSeeds = kBlFormSeedFolder,
                                          const QString& owFormSeeds = kOwFormSeedFolder,
                                          const QString& beFormSeeds = kBeFormSeedFolder);

}  // namespace demodata
