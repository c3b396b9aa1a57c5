// Where the cells of the Graubünden schedules go on their pages ("rows¦columns¦lines¦cell¦…¦"),
// built once from a table of row runs; every other key gets the federal answer.
#include "canton/gr/GrCantonLayer.h"

#include "canton/common/ScheduleLayoutTable.h"

namespace canton::gr {
namespace {

// An entry gives one key, or several parted by a space, rows, columns, lines and the runs. In a
// run, A003+1 N036+1 for rows 1-3 names the target of each column in row 1 and the step to the
// next row: row 2 goes to A004 and N037, row 3 to A005 and N038. A dash is a column without a
// target, 17x- stands for seventeen of them. The tokens have to fill the columns: G, 17x- and four
// targets make 22. With two lines to a row, as in the SJ entry, twelve tokens serve six columns.
const ScheduleLayoutLine kLines[] = {
    {"KJAKJDVN154", 8, 22, 0, "1-8: G 17x- N112+6 N113+6 N114+6 N117+6"},
    {"KJAKJDVN105", 8, 22, 0, "1-8: G 10x- N056+7 N057+7 N058+7 N059+7 N060+7 N061+7 N062+7 4x-"},
    {"KJAKJDVN049", 8, 22, 0, "1-8: G 3x- N000+7 N001+7 N002+7 N003+7 N004+7 N005+7 N006+7 11x-"},
    {"KJAKJAVA033", 8, 22, 0, "1-8: G A011+3 A012+3 A013+3 18x-"},
    {"K5AK5AVA004", 4, 1, 0, "1-4: A004+1"},
    {"KJAKJCVA003", 5, 2, 0, "1-3: A003+1 N036+1; 4-5: A007+1 N039+1"},
    {"KJAKJBVX000", 4, 2, 0, ""},
    {"KJAKJBVA003", 4, 2, 0, "1-3: A003+1 N005+1; 4-4: A010 N014"},
    {"KJAKJBVA006", 4, 2, 0, "1-3: A006+1 N008+1; 4-4: A011 N023"},
    {"GOSGOBVA003", 3, 2, 0, "1-3: A003+1 N006+1"},
    {"GOSGOBVA006", 2, 2, 0, "1-2: A006+1 N012+1"},
    {"GOSGOAVA000", 2, 2, 0, "1-2: A000+1 N006+1"},
    {"GOSGOAVA002", 2, 2, 0, "1-2: A002+1 N013+1"},
    {"GOSGOAVA004", 2, 2, 0, "1-2: A004+1 N020+1"},
    {"GOSGOAVA006", 2, 2, 0, "1-2: A006+1 N025+1"},
    {"K00KBAVN035", 4, 12, 0, "1-4: 6x- N016+6 N017+6 N018+6 N019+6 N020+6 N021+6"},
    {"K00KBAVA012", 4, 12, 0, "1-4: A006+2 A007+2 N000+4 N001+4 N002+4 N003+4 6x-"},
    {"G3SG3AVA018 GJSGJAVA018", 5, 4, 0, "1-5: A018+4 A019+4 A020+4 A021+4"},
    {"D2LD2AVN060", 11, 15, 0,
     "1-10: A000+10 A001+10 A002+10 A003+10 A004+10 A005+10 A006+10 A007+10 N001+6 N002+6 N003+6 N004+6 A008+10 "
     "N005+6 A009+10; 11-11: 8x- N060 N061 N062 N063 - N064 -"},
    {"D3LD3AVN084", 29, 7, 0,
     "1-28: A000+4 A001+4 A002+4 N000+3 N001+3 A003+4 N002+3; 29-29: 3x- N084 N085 - N086"},
    {"WJVWJAVN039", 49, 7, 0,
     "1-12: A000+5 A002+5 N000+3 A003+5 N001+3 A004+5 N002+3; "
     "13-48: A000_1+5 A002_1+5 N000_1+3 A003_1+5 N001_1+3 A004_1+5 N002_1+3; 49-49: 2x- N039 - N040 - N041"},
    {"SJVSJAVA000 SJVSJBVA000", 20, 6, 2,
     "1-20: A000+6 C A001+6 C C C A003+6 A005+6 A004+6 N000+2 A002+6 N001+2"},
    {"AAAAABVA003", 5, 2, 0, "1-5: A003+1 N008+1"},
    {"AAAAABVA008", 6, 6, 0,
     "1-3: A008+1 A011+1 N013+1 N019+1 N025+1 R002+1; 4-6: A014+1 A017+1 N016+1 N022+1 N028+1 R005+1"},
    {"AAAAABVA020", 3, 1, 0, "1-3: A020+1"},
    {"AAAAAAVX000", 7, 18, 0, ""},
    {"SSLSSAVX000", 4, 30, 0, ""},
    {"ABAABAVX000", 11, 27, 0,
     "1-10: A003+9 A004+9 A005+9 N000+10 A006+9 N001+10 N002+10 N003+10 N004+10 A007+9 A008+9 N005+10 A009+9 "
     "N006+10 N007+10 N008+10 N009+10 A010+9 A011+9 N000_1+6 N001_1+6 N002_1+6 N003_1+6 N004_1+6 N005_1+6 "
     "R000_1+2 R001_1+2"},
    {"HJ0HJAVX000", 11, 19, 0,
     "1-10: A003+11 A114+1 A004+11 A005+11 A006+11 A007+11 A009+11 A010+11 A011+11 A012+11 A013+11 A008+11 "
     "N000+2 N001+2 N000_1+5 N001_1+5 N002_1+5 N003_1+5 N004_1+5"},
    {"HJ0HJAVA104", 10, 19, 0, "1-10: A003+11 A114+1 A004+11 A005+11 A006+11 14x-"},
    {"HJ0HJAVN018", 10, 19, 0,
     "1-10: 5x- A007+11 A009+11 A010+11 A011+11 A012+11 A013+11 A008+11 N000+2 N001+2 5x-"},
    {"HJ0HJBVN045", 10, 19, 0, "1-10: 14x- N000+5 N001+5 N002+5 N003+5 N004+5"},
    {"GHSGHBVX000", 10, 3, 0, "1-8: A003+1 N000+2 N001+2; 9-9: A016 N040 N041"},
    {"GHSGHBVX001", 6, 3, 0, "1-4: A011+1 N016+2 N017+2; 5-5: A017 N042 N043"},
    {"GHSGHCVA007", 5, 2, 0, "1-5: A007+1 N029+1"},
    {"GHSGHCVA003", 2, 2, 0, "1-2: A003+1 N025+1"},
    {"GHSGHCVA005", 2, 2, 0, "1-2: A005+1 N027+1"},
    {"GHSGHDVA014", 8, 1, 0, "1-8: A014+1"},
    {"GHSGHDVX000 VEAVEDVX000", 8, 2, 0, "1-7: N000+1 N008+1"},
    {"VEAVEDVA014", 10, 1, 0, "1-8: A014+1; 9-10: A010+1"},
    {"VEAVEBVX000", 4, 3, 0, "1-3: A003+1 N004+2 N005+2"},
    {"VEAVEBVA006", 2, 2, 0, "1-2: A006+1 N016+1"},
    {"VEAVECVA006", 3, 2, 0, "1-3: A006+1 N010+1"},
    {"VEAVECVA003", 3, 2, 0, "1-3: A003+1 N021+1"},
    {"VEAVECVA009", 2, 2, 0, "1-2: A009+1 N017+1"},
    {"VEAVECVA011", 2, 2, 0, "1-2: A011+1 N019+1"},
};

}  // namespace

// Column positions in the table must stay in step with other code that counts columns.
// AufstellungUebertrag writes column 19 of HJ0HJAVA104, column 18 of KJAKJAVA033, column 12 of
// K00KBAVA012 and column 6 of AAAAABVA008, and the masks in GrTakeover name columns by position
// too. Adding or moving a column means changing those numbers as well.
QString GrCantonLayer::AufstellungFeldZiel(const QString& key) {
  // Filled at the first call and kept for the life of the program; the language runs this
  // initialisation once even when threads compete for it, and later calls only look the key up.
  static const QHash<QString, QString> layouts = scheduleLayouts(kLines);
  return scheduleLayoutOrFederal(layouts, key);
}

}  // namespace canton::gr
