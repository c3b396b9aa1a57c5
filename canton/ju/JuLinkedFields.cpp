// The Jura field links: for each page the fields that show the master data, the fields taken
// from another page and the computed fields the user may type over, each with the hidden value
// that holds its link flag. Rows of a table share a flag per row (counted up from the first
// row's); several lines keep the flag at the field's own index. A page the table does not
// hold gets the federal links.
#include "canton/ju/JuCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"

namespace canton::ju {
namespace {

using namespace links;

constexpr bool kFixed = false;  // the program fills it, the user does not type over it

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, 0, kFixed, "A000-A005 A013 A014"},
    {"GHA", A, D, KS, 1, KL, 2, KO, "A020 A021"},

    {"GHB", A, kNone, false, 8, KL, 0, KO, "N056 N057"},
    {"GHB", A, "AAA AAA", false, 7, KL, 0, KO, "N001 N018"},
    {"GHB", A, "GHS GHD", false, 4, KL, 0, KO, "N003 N020"},
    {"GHB", A, "GHS GHD", false, 5, KL, 0, KO, "N034 N042"},
    {"GHB", A, "GHS GHC", false, 1, KL, 0, KO, "N049 N051"},
    {"GHB", A, kNone, false, 2, KL, 0, KO, "N053"},
    {"GHB", A, "ABA ABB", false, 3, KL, 0, KO, "N054 N055"},
    {"GHB", A, kNone, false, 6, KL, 0, KO, "N050 N052"},
    {"GHB", A, kNone, false, kOwn, KL, 0, KO, "N017 N019 N021-N033 N043-N048"},

    {"GHC", A, "CAA CAA", false, 1, KL, 0, KO, "N017"},
    {"GHC", A, kNone, false, kOwn, KL, 0, KO, "N019-N037 N045-N053 N061 N063"},

    {"GHD", A, kNone, false, kOwn, KL, 0, KO, "N016-N023", -15},
    {"GHD", A, K, false, 0, KL, 0, kFixed, "N042 N046 N050 N054 N026 N034 N028 N036 N030 N038 N031 N039"},

    {"GCA", A, K, KS, 0, KL, 0, kFixed, "A000-A006"},
    {"GCB", A, kNone, false, 1, KL, 0, KO, "N022 N023"},
    {"GCC", A, "GCS GCD", false, 1, KL, 0, KO, "N010"},
    {"GCD", A, "GCS GCB", false, 1, KL, 0, KO, "N009"},
    {"GCD", A, "GCS GCD", false, 2, KL, 0, KO, "N010"},
    {"GCD", A, K, false, 0, KL, 0, kFixed, "N011"},
    {"GCD", A, kNone, false, 3, KL, 0, KO, "N012"},
    {"GCD", A, kNone, false, 4, KL, 0, KO, "N013"},

    {"GAA", A, K, KS, 0, KL, 0, kFixed, "A000 A009 A010"},
    {"GAA", A, K, KS, 1, KL, 2, KO, "A017"},
    {"GAA", A, K, KS, 0, KL, 0, kFixed, "A018-A022"},
    {"GAB", A, K, false, 0, KL, 0, kFixed, "N044 N045"},
    {"GAB", A, "GAS GAD", false, 1, KL, 0, KO, "N046 N047"},
    {"GAB", A, kNone, false, 2, KL, 0, KO, "N048 N049"},
    {"GAB", A, kNone, false, kOwn, KL, 0, KO, "N001+2*22", 10},
    {"GAD", A, kNone, false, 1, KL, 0, KO, "N001+2*7", 0, 1},
    {"GAD", A, kNone, false, 8, KL, 0, KO, "N014"},
    {"GAD", A, kNone, false, 9, KL, 0, KO, "N015"},

    {"F6A", A, K, KS, 0, KL, 0, kFixed, "A000-A006"},
    {"F6A", A, kNone, false, 1, KL, 0, KO, "N012 N013"},
    // Ten rows of ten fields: row r's N(10r+8) and N(10r+9) share flag 2r + 1, N(10r+3) and
    // N(10r+4) flag 2r + 2.
    {"F6B", A, K, false, 0, KL, 0, kFixed, "N007+10*10"},
    {"F6B", A, kNone, false, 1, KL, 0, KO, "N008+10*10", 0, 2},
    {"F6B", A, kNone, false, 1, KL, 0, KO, "N009+10*10", 0, 2},
    {"F6B", A, kNone, false, 2, KL, 0, KO, "N003+10*10", 0, 2},
    {"F6B", A, kNone, false, 2, KL, 0, KO, "N004+10*10", 0, 2},

    {"CAA", A, K, KS, 0, KL, 0, kFixed, "A000 A001 A004-A008"},
    {"CAB", A, kNone, false, 0, KL, 0, KO, "N000"},
    {"CAB", A, kNone, false, 1, KL, 0, KO, "N003"},
    {"CAB", A, kNone, false, 2, KL, 0, KO, "N006-N010"},

    {"ABA", A, D, KS, 0, KL, 0, kFixed, "A000 A001"},
    {"ABB", A, K, false, 0, KL, 0, kFixed, "A003 A007 A011 A015 A019"},
    {"ABB", A, "GHS GHB", false, 1, KL, 0, KO, "N037"},
    {"ABB", A, "GHS GHB", false, 2, KL, 0, KO, "N038"},
    {"ABB", A, kNone, false, 3, KL, 0, KO, "N039"},
    {"ABB", A, kNone, false, 4, KL, 0, KO, "N041"},
    {"ABB", A, kNone, false, 5, KL, 0, KO, "N042-N046"},
    {"ABB", A, kNone, false, 6, KL, 0, KO, "N047-N051"},

    {"INA", A, K, KS, 0, KL, 0, kFixed, "A012 A013"},
    {"INA", A, kNone, false, 1, KL, 0, KO, "N005+10*12", 0, 2},
    {"INA", A, kNone, false, 2, KL, 0, KO, "N007+10*12", 0, 2},

    {"ACA", A, K, KS, 0, KL, 0, kFixed, "A035-A040"},
    {"DDA BRA RRA RLA", A, K, KS, 0, KL, 0, kFixed, "A000 A001"},
    {"FNA", A, K, KS, 0, KL, 0, kFixed, "A000-A006"},
    {"FNB", A, K, false, 0, KL, 0, kFixed, "N020 N021"},
    {"PAA", A, K, KS, 0, KL, 0, kFixed, "A000 A009-A014"},
    {"P2A", A, K, KS, 0, KL, 0, kFixed, "A000 A008-A013"},
    {"LRA", A, K, KS, 0, KL, 0, kFixed, "A033-A038"},

    // Ten rows: row r's N(10r+19) and N(10r+20) share flag 2r + 1, N(10r+14) and N(10r+15)
    // flag 2r + 2.
    {"AAA", A, K, false, 0, KL, 0, kFixed, "N001-N010"},
    {"AAA", A, kNone, false, 1, KL, 0, KO, "N019+10*10", 0, 2},
    {"AAA", A, kNone, false, 1, KL, 0, KO, "N020+10*10", 0, 2},
    {"AAA", A, kNone, false, 2, KL, 0, KO, "N014+10*10", 0, 2},
    {"AAA", A, kNone, false, 2, KL, 0, KO, "N015+10*10", 0, 2},
};

}  // namespace

void JuCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, true)) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ju
