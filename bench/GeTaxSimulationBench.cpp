#include "bench/GeValueFill.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/DbState.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <optional>

namespace {

constexpr std::int32_t kReturn = 7;
constexpr int kSheets = 4;
constexpr int kRows = 5;

// Names of different lengths, as real ones mostly are.
QString municipality(int sheet, int row) {
  return QStringLiteral("Commune ") + QString(kRows * sheet + row + 1, QLatin1Char('e'));
}
int key(int sheet, int row) { return 10 + 7 * sheet + 3 * row; }

// A record of the items, each followed by the separator.
using bench::record;

// A client database with 20 municipalities and their multipliers of kind 19 for 2014, a
// return with four allocation sheets of five municipalities each, the main return of a
// company that chose the intercommunal allocation, and form IB open.
struct Fixture {
  QTemporaryDir dir;
  std::optional<platform::Database> formData;
  std::unique_ptr<core::CantonLayer> previous;
  core::ValueArrays pages = core::ValueStore().pages;

  Fixture() {
    auto client = platform::Database::create(dir.filePath(QStringLiteral("Kunden.mdb"))).value();
    (void)client.execute(QStringLiteral("BEGIN"));
    (void)client.execute(QStringLiteral("CREATE TABLE VGemeinde (VGmdID INTEGER, GmdName TEXT, BFSNr INTEGER)"));
    (void)client.execute(QStringLiteral(
        "CREATE TABLE Fuss_VGmd (FussVGmdID INTEGER, JahrID INTEGER, VGmdID INTEGER, FussTypID INTEGER, Steuerfuss REAL)"));
    for (int a = 0; a < kSheets; ++a)
      for (int j = 0; j < kRows; ++j) {
        const int id = 100 + 10 * a + j;
        (void)client.execute(QStringLiteral("INSERT INTO VGemeinde VALUES (?, ?, ?)"), {id, municipality(a, j), 6600 + id});
        (void)client.execute(QStringLiteral("INSERT INTO Fuss_VGmd VALUES (?, 14, ?, 19, ?)"), {id, id, 40.5 + a + j});
      }
    (void)client.execute(QStringLiteral("COMMIT"));
    core::gKundeDB().emplace(std::move(client));

    formData.emplace(std::move(core::schema::createFormDataDb(dir.filePath(QStringLiteral("GE15J.mdb"))).value()));
    core::setFormDataDatabase([this] { return &*formData; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    core::gProjekt().setYear(2015);
    core::gProjekt().Kapital = true;
    (void)core::OpenFormRecordsets(*formData, kReturn);
    previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    for (int a = 0; a < kSheets; ++a) {
      QStringList pageA(30);
      QStringList pageB(15);
      for (int j = 0; j < kRows; ++j) {
        pageA[j + 5] = municipality(a, j);
        pageA[j + 10] = pageA[j + 15] = pageA[j + 20] = QString::number(key(a, j));
        pageB[j + 2] = pageB[j + 7] = QString::number(key(a, j));
      }
      const QString group = a == 0 ? QStringLiteral("EBL") : QStringLiteral("EB%1").arg(a);
      core::setCachedUebergabe(group, QStringLiteral("A"), record(pageA));
      core::setCachedUebergabe(group, QStringLiteral("B"), record(pageB));
    }
    core::ValueArrays& main = core::valueStore().mainForm;
    main.VA(0, 24) = QStringLiteral("ü");
    main.VR(1, 6) = QStringLiteral("1234567");
    main.VN(1, 51) = QStringLiteral("1234567");
    main.VN(2, 37) = QStringLiteral("7654321");
    for (int page = 0; page < core::kPageRows; ++page)
      for (int i = 0; i <= 60; ++i) pages.VD(page, i) = QStringLiteral("1");
    pages.VA(0, 7) = QStringLiteral("6700");
    pages.VN(0, 30) = QStringLiteral("360");
    core::TaxForm& form = core::gTaxForm();
    form.DBField = form.curDBField = QStringLiteral("IBS");
    form.Name = form.curName = QStringLiteral("IB");
  }
  ~Fixture() {
    core::setCantonLayer(std::move(previous));
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::gKundeDB().reset();
    core::resetFelder();
    core::resetValueStore();
    core::resetTaxForms();
  }
};

void Pair_KalkIB_Ours(benchmark::State& state) {
  Fixture fixture;
  auto& layer = static_cast<canton::ge::GeCantonLayer&>(core::cantonLayer());
  core::ValueStore& store = core::valueStore();
  for (auto _ : state) {
    store.pages = fixture.pages;
    layer.KalkIB();
    benchmark::DoNotOptimize(store.pages.VR(3, 3));
  }
}
BENCHMARK(Pair_KalkIB_Ours);

// The same lookups as prepared statements and the same shares on integers of ten-thousandths.
struct Statement {
  sqlite3_stmt* handle = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

constexpr std::int64_t kScale = 10000;
// Rounded half up to 0.05.
std::int64_t round05(std::int64_t v) { return (v + 250) / 500 * 500; }
std::int64_t share(std::int64_t base, std::int64_t k, std::int64_t total) { return total > 0 ? round05(base * k / total) : 0; }
QString text(std::int64_t v) { return QString::number(static_cast<double>(v) / kScale, 'f', 2); }

void Pair_KalkIB_Baseline(benchmark::State& state) {
  Fixture fixture;
  sqlite3* db = nullptr;
  sqlite3_open_v2(fixture.dir.filePath(QStringLiteral("Kunden.mdb")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  {
    Statement byName(db, "SELECT VGmdID FROM VGemeinde WHERE GmdName = ?");
    Statement byNumber(db, "SELECT VGmdID FROM VGemeinde WHERE BFSNr = ?");
    Statement multiplier(db, "SELECT Steuerfuss FROM Fuss_VGmd WHERE VGmdID = ? AND JahrID = 14 AND FussTypID = 19");
    const auto lookUp = [&](sqlite3_stmt* find, const auto& bind) -> std::int64_t {
      sqlite3_reset(find);
      bind(find);
      if (sqlite3_step(find) != SQLITE_ROW) return 0;
      sqlite3_reset(multiplier.handle);
      sqlite3_bind_int64(multiplier.handle, 1, sqlite3_column_int64(find, 0));
      if (sqlite3_step(multiplier.handle) != SQLITE_ROW) return 0;
      return static_cast<std::int64_t>(sqlite3_column_double(multiplier.handle, 0) * kScale);
    };
    const auto named = [&](const QString& name) {
      const QByteArray utf8 = name.toUtf8();
      return lookUp(byName.handle, [&](sqlite3_stmt* s) { sqlite3_bind_text(s, 1, utf8.constData(), -1, SQLITE_TRANSIENT); });
    };
    core::ValueArrays& p = core::valueStore().pages;
    for (auto _ : state) {
      p = fixture.pages;
      const std::int64_t seat = lookUp(byNumber.handle, [](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, 6700); });
      // Page C: the base taxes and the seat's communal part.
      const std::int64_t profitTax = round05(1234567 * kScale / 10);
      const std::int64_t capitalTax = round05(7654321 * kScale * 18 / 10000);
      p.VN(2, 24) = text(profitTax);
      p.VN(2, 29) = text(capitalTax);
      p.VN(2, 17) = text(seat);
      // Page B (three bases) and page D (two): every municipality's share, 80 % and tax.
      for (const int page : {1, 3}) {
        const std::array<std::int64_t, 3> bases{profitTax, capitalTax, page == 1 ? 100 * kScale : 0};
        std::int64_t keys = 0;
        for (int a = 0; a < kSheets; ++a)
          for (int j = 0; j < kRows; ++j) keys += key(a, j) * kScale;
        std::array<std::int64_t, 3> parts{};
        std::array<std::int64_t, 3> taxes{};
        for (int a = 0; a < kSheets; ++a)
          for (int j = 0; j < kRows; ++j) {
            const std::int64_t m = named(municipality(a, j));
            for (int b = 0; b < (page == 1 ? 3 : 2); ++b) {
              const std::int64_t s = share(bases[b], key(a, j) * kScale, keys);
              const std::int64_t part = round05(s * 8 / 10);
              const std::int64_t tax = round05(part * m / kScale / 100);
              parts[b] += part;
              taxes[b] += tax;
              if (a == 0) {
                p.VA(page, j + 3) = municipality(a, j);
                p.VN(page, j + 15 + 25 * b) = text(s);
                p.VN(page, j + 5 + 25 * b) = text(part);
                p.VN(page, j + 20 + 25 * b) = text(tax);
              }
            }
          }
        for (int b = 0; b < 3; ++b) {
          p.VR(page, 4 * b + 2) = text(parts[b]);
          p.VR(page, 4 * b + 3) = text(taxes[b]);
        }
      }
      benchmark::DoNotOptimize(p.VR(3, 3));
    }
  }
  sqlite3_close(db);
}
BENCHMARK(Pair_KalkIB_Baseline);

}  // namespace
