// The Ticino field links: for each page the fields that show the master data, the fields the
// program fills and the user may not type over, the fields edited through the master-data
// window, the fields that carry the results of other pages and sheets, and the computed fields
// the user may type over, each with the hidden value that holds its link flag. The first
// sheets of Allegato 6 and 8 take values from the main return; their later sheets protect
// those fields. Allegato 5 takes one line from each salary certificate. A page the table does
// not hold gets the federal links.
#include "canton/ti/TiCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

namespace canton::ti {
namespace {

using namespace links;

constexpr bool kProtected = false;  // neither the master data's caption nor typed over
constexpr std::int16_t kNoTab = 0;

constexpr const char* kAllegato3 = "A00 AMA¦A01 AMA¦A02 AMA¦A03 AMA¦A04 AMA¦A05 AMA¦A06 AMA¦A07 AMA";
constexpr const char* kAllegato4And3 = "A00 AMB¦A00 AMA¦A01 AMA¦A02 AMA¦A03 AMA¦A04 AMA¦A05 AMA¦A06 AMA¦A07 AMA";
constexpr const char* kAllegato7 = "B00 B2B¦B01 B2B¦B02 B2B¦B03 B2B¦B04 B2B¦B05 B2B¦B06 B2B¦B07 B2B¦B08 B2B¦B09 B2B";

// The row kinds: master data, protected, dialog, from other pages and computed.
constexpr LinkLine master(const char* pages, const char* keys, LinkSheet sheet = A) {
  return {pages, sheet, K, KS, 0, KL, kNoTab, kProtected, keys};
}
constexpr LinkLine locked(const char* pages, const char* keys, LinkSheet sheet = A, std::int16_t vd = 0) {
  return {pages, sheet, K, false, vd, KL, kNoTab, kProtected, keys};
}
constexpr LinkLine dialog(const char* pages, const char* keys) { return {pages, A, D, KS, 1, KL, kNoTab, KO, keys}; }
constexpr LinkLine from(const char* pages, const char* target, std::int16_t vd, const char* keys, LinkSheet sheet = A,
                        std::int16_t vdStep = 0) {
  return {pages, sheet, target, false, vd, KL, kNoTab, KO, keys, 0, vdStep};
}
constexpr LinkLine computed(const char* pages, std::int16_t vd, const char* keys, LinkSheet sheet = A, std::int16_t vdStep = 0) {
  return {pages, sheet, kNone, false, vd, KL, kNoTab, KO, keys, 0, vdStep};
}
// Computed fields whose flag is their own index plus the shift.
constexpr LinkLine computedOwn(const char* pages, std::int16_t shift, const char* keys) {
  return {pages, A, kNone, false, kOwn, KL, kNoTab, KO, keys, shift};
}

constexpr LinkLine kLines[] = {
    master("GHA GMA VJA", "A000-A004 A010 A012 A026 A027 A036"),
    dialog("GHA GMA VJA", "A028-A030 A032 A033 A035"),

    computedOwn("GHB", -26, "N026-N045 N047 N049"),
    from("GHB", kAllegato3, 31, "N001"),
    from("GHB", "A00 AMB", 32, "N002"),
    from("GHB", kAllegato4And3, 33, "N014"),
    from("GHB", "GHS GHD", 22, "N022 N048"),
    from("GHB", "SA0 SAB", 28, "N024"),
    from("GHB", "B00 B2A", 29, "N025"),
    from("GHB", "B00 B2A", 30, "N050"),

    from("GHC", "GHS GHB", 1, "N001"),
    computedOwn("GHC", 0, "N011-N026"),
    computed("GHC", 2, "N009"),
    computed("GHC", 10, "N010"),
    computed("GHC", 3, "N034"),
    from("GHC", "A00 AMB", 4, "N035-N037", A, 1),
    from("GHC", kAllegato3, 7, "N038"),
    from("GHC", "SA0 SAA", 27, "N043"),

    computedOwn("GHD VJD", -8, "N008-N015"),
    computed("GHD VJD", 8, "N007"),
    from("GHD", kAllegato7, 9, "N028"),

    from("GMB", "GMS GMD", 4, "N022"),
    from("GMC", "GMS GMB", 1, "N001"),
    computed("GMC", 2, "N009"),
    computed("GMC", 9, "N010"),
    computed("GMC", 3, "N018"),
    computed("GMD", 2, "N007"),

    computedOwn("VJB", -20, "N020-N038"),
    computed("VJB", 21, "N039 N041"),
    computed("VJB", 22, "N043"),
    computed("VJB", 23, "N044"),
    locked("VJB", "N040 N042", A, 19),
    from("VJB", "WJV WJA", 20, "N002"),

    computed("VJC", 0, "N001+2*21", A, 1),
    from("VJC", "WJV WJA", 22, "N014"),
    from("VJC", "WJV WJB", 23, "N028"),
    from("VJC", "WJV WJB", 24, "A004 N036"),

    master("COA", "A000-A006"),
    dialog("COA", "A010-A012"),
    computed("COB", 1, "N019+3*5"),
    computed("COB", 2, "N020+3*5"),
    locked("COB", "A005 A006"),
    master("COC", "N002 N003 N048 N049"),
    from("COC", "WK0 WKA", 1, "N026 N027"),
    computed("COD", 1, "A000+2*5"),
    computed("COD", 2, "N001+4*5"),
    computed("COD", 3, "A001+2*5"),

    master("WJA", "A000 A037"),
    master("WJB DSA AMB B2B", "A000 A001"),

    master("AMA", "A000 A001"),
    locked("AMA", "N007 N009-N011 N020 N022-N024 N033 N035-N037 N046 N048-N050 N059 N061-N063"),
    computed("AMA", 1, "N012+13*5"),
    locked("AMB", "N002-N004 N007-N009 N012-N014 N017 N018 N022 N023 N027 N028"),

    master("B2A", "A010 A011"),
    from("B2A", "GHS GHB", 1, "N067 N068", F, 1),
    computed("B2A", 3, "N009+13*5"),
    computed("B2A", 4, "N010+13*5"),
    computed("B2A", 5, "N005+13*5"),
    locked("B2A", "N002 N008 N011 N012 N015 N021 N024 N025 N028 N034 N037 N038 N041 N047 N050 N051 N054 N060 N063 N064"),
    locked("B2A", "N065-N068", L),

    master("SAA", "A000 A001"),
    locked("SAA", "N052-N057 N060 N062 N063"),
    locked("SAA", "N058 N059 N061 N064 A046-A055", L),
    locked("SAA", "A002", F),
    from("SAA", "GHS GHC", 4, "N064", F),
    computed("SAA", 1, "N024-N027"),
    computed("SAA", 2, "N028-N031"),
    computed("SAA", 3, "N036-N039"),
    computed("SAA", 5, "N048-N051"),

    locked("SAB", "A000-A003 N071"),
    locked("SAB", "A004 A006-A011 N106 N074 N070 N072 N075", L),
    from("SAB", "GHS GHB", 3, "N070", F),
    from("SAB", "B00 B2A", 4, "N072", F),
    computed("SAB", 5, "N075", F),
    locked("SAB", "N000+5*14 N056-N059 N092-N095 N076 N081 N086 N091 N096 N101 N073"),
    computed("SAB", 1, "N031-N034"),
    computed("SAB", 2, "N046-N049"),
    computed("SAB", 6, "N077-N080"),
    computed("SAB", 7, "N082-N085"),
    computed("SAB", 8, "N097-N100"),
    computed("SAB", 9, "N102-N105"),

    master("BLA", "A046 A047"),
};

QString field(char kind, int index) { return QChar::fromLatin1(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// Allegato 5: the two text fields and the amount of salary certificate i on line i, flag i + 1.
void certificateLines() {
  for (int i = 0; i <= 22; ++i) {
    const QString source = QStringLiteral("L%1 LAA").arg(i, 2, 10, QLatin1Char('0'));
    const auto vd = static_cast<std::int16_t>(i + 1);
    for (const QString& key : {field('A', 2 * i), field('A', 2 * i + 1), field('N', i)}) {
      try {
        core::gLinkedFields().Add(key, source, QString(), vd, 1, true, 0, kNoTab, true, 0);
      } catch (const core::Error&) {
      }
    }
  }
}

}  // namespace

bool onFirstSheet() {
  const QString& group = core::gTaxForm().DBField;
  return group == QLatin1String("B00") || group == QLatin1String("SA0");
}

void TiCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QLatin1String("BLA")) certificateLines();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, onFirstSheet())) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ti
