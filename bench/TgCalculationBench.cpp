#include "canton/tg/TgMainReturn.h"
#include "canton/tg/TgSheets.h"
#include "core/ValueStore.h"

#include <QHash>

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using bench::flags;
using bench::record;
using bench::set;

const QHash<QString, QString> kMaster{{QStringLiteral("NameSt"), QStringLiteral("Thurau Präzisionsmechanik AG")},
                                      {QStringLiteral("Adresse1"), QStringLiteral("Thurstrasse 60")},
                                      {QStringLiteral("PLZ"), QStringLiteral("8500")},
                                      {QStringLiteral("Ort"), QStringLiteral("Frauenfeld")},
                                      {QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                      {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                      {QStringLiteral("VerName"), QStringLiteral("Treuhand Thurgau AG")},
                                      {QStringLiteral("VerVorname"), QStringLiteral("Beat")}};

canton::SheetInputs inputs(const QHash<QString, QString>& records, const char* group, const char* code) {
  canton::SheetInputs in;
  in.group = QLatin1String(group);
  in.formCode = QLatin1String(code);
  in.item = [&records](const QString& g, int page, int n) { return bench::recordItem(records, g, page, n); };
  in.master = [](const QString& column) { return kMaster.value(column); };
  in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
  in.year = 2015;
  in.place = QStringLiteral("Frauenfeld");
  return in;
}

// A filled Thurgau main return with both loss rows, both columns of pages B and C, the small
// table and the records of the participation sheet, the federal participation form and the
// hidden equity cached, every switch on.
struct Company {
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records{{QStringLiteral("ABA C"), record({"7.685", "34200"})},
                                  {QStringLiteral("A2A B"), record({"6.5"})},
                                  {QStringLiteral("BVA A"), record({"140000", "51100"})}};
  canton::SheetInputs in = inputs(records, "GHS", "GH");

  Company() {
    for (int page = 0; page < core::kPageRows; ++page) flags(gh.VD, page, 0, 80);
    flags(gh.VD, 1, 150, 152);
    set(gh, {{"BVN000", "4800000"}, {"BVN001", "120000"}, {"BVN002", "35000"}, {"BVN011", "4350000"}, {"BVN012", "95000"},
             {"BVN019", "15000"},   {"CVN000", "1500000"}, {"CVN002", "250000"}, {"CVN026", "500000"}, {"CVN027", "1150000"},
             {"CVN060", "100000"},  {"CVN064", "20000"},   {"DVN004", "-80000"}, {"DVN005", "-30000"}, {"DVN006", "60000"},
             {"DVA017", "Frauenfeld"}});
  }
};

canton::tg::TgReturnResult calculate(core::ValueArrays& gh, const canton::SheetInputs& in) {
  return canton::tg::KalkHauptformularOn(gh, in);
}

void Pair_TgMainReturn_Ours(benchmark::State& state) { bench_fields::mainReturnOurs<Company>(state, calculate); }
BENCHMARK(Pair_TgMainReturn_Ours);

// The same array copies and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_TgMainReturn_Baseline(benchmark::State& state) { bench_fields::mainReturnBaseline<Company>(state, calculate); }
BENCHMARK(Pair_TgMainReturn_Baseline);

using Routine = void (*)(core::ValueArrays&, const canton::SheetInputs&);

struct Sheet {
  const char* group;
  const char* code;
  Routine routine;
};

void ab(core::ValueArrays& a, const canton::SheetInputs& in) { canton::tg::KalkFormABOn(a, in, false, QStringLiteral("445000")); }

// The eight sheet routines, the cost proofs once for each tax.
const Sheet kSheets[] = {{"HJ0", "HJ", canton::tg::KalkFormHJOn}, {"SAA", "SA", canton::tg::KalkFormSAOn},
                         {"HVA", "HV", canton::tg::KalkFormHVOn}, {"AA0", "AA", canton::tg::KalkFormAAOn},
                         {"ABA", "AB", ab},                        {"BVA", "BV", canton::tg::KalkFormBVOn},
                         {"ND0", "ND", canton::tg::KalkFormNDOn}, {"NS0", "NS", canton::tg::KalkFormNDOn}};

// Filled sheets with every switch on.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  QHash<QString, QString> records;
  std::vector<canton::SheetInputs> ins;
  std::vector<std::function<void(core::ValueArrays&)>> runs;

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      flags(filled.VD, page, 0, 10);
      for (int i = 0; i <= 110; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    ins.reserve(std::size(kSheets));
    for (const Sheet& sheet : kSheets) {
      ins.push_back(inputs(records, sheet.group, sheet.code));
      runs.emplace_back([in = &ins.back(), routine = sheet.routine](core::ValueArrays& a) { routine(a, *in); });
    }
  }
};

void Pair_TgSheetCalcs_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Sheets>(state); }
BENCHMARK(Pair_TgSheetCalcs_Ours);

// The same array copies and, for every field each routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_TgSheetCalcs_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Sheets>(state); }
BENCHMARK(Pair_TgSheetCalcs_Baseline);

}  // namespace
