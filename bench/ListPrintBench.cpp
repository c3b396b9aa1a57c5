/*
 * Times a client list of 2000 generated returns, from database to painted pages, in two ways:
 * through the list designer and its report document, and through one SQL query with plain QPainter
 * calls. Both read the same temporary database, which is built on first use and then kept until
 * the program ends. A scope object opens it for each benchmark call and resets the global state
 * afterwards, so that neither run inherits the other's. Both report a page count beside the time.
 */
#include "bench/GenevaClients.h"
#include "bench/RawSql.h"
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/ListDesigner.h"
#include "printing/ReportDocument.h"
#include "tools/demodata/DemoClientDb.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using demodata::SeedTable;
using V = demodata::SeedValues;

// Shares no factor with 7919, so that the name numbers computed from the ids are all different.
// Another count must keep this, or names repeat.
constexpr int kReturns = 2000;
constexpr double kDpi = 96;

// Six columns, sorted by the name.
const office::ListenSpalten kColumns{{"Nr", "[STPflNummer]", false, 900},   {"Name", "[NameSt]", true, 3000},
                                     {"Ort", "[PLZ] [Ort]", false, 2400},    {"Telefon", "[TelGSt]", false, 1500},
                                     {"Frist", "[Fristdatum]", false, 1200}, {"Schulden", "[Schulden]", false, 1200}};

// dir must stay declared before path, whose initializer reads it. The directory and the database
// in it are deleted together with this object.
struct ListBase {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  ListBase() {
    // The loop below fills the last two tables by position, 4 and 5. A table added before them
    // shifts these indexes.
    std::vector<SeedTable> seeds = {
        {"Jahr", {V{{"JahrID", "14"}, {"Steuerjahr", "2014"}}}},
        {"Kanton", {V{{"KantonID", "8"}, {"KantonBez", "GE"}}}},
        {"SteTyp",
         {V{{"SteTypID", "21"}, {"JahrID", "14"}, {"KantonID", "8"}, {"SpracheID", "2"}, {"StPflTypID", "14"},
            {"SteTypName", "Sociétés 2014"}, {"InterneBez", "2014-GE---J-K"}}}},
        {"VGemeinde", {V{{"VGmdID", "1"}, {"GmdName", "Genève"}}}},
        {"A_SteuerPfl", {}},
        {"A_SteuerPflV", {}},
    };
    for (int i = 1; i <= kReturns; ++i) {
      // Names in an order other than the ids', so that the sort has work.
      const int n = (i * 7919) % kReturns;
      // Id 1 gets name number 1919 and id 2 gets 1838. The padding to four digits makes the text
      // order equal the number order.
      seeds[4].rows.push_back(V{{"SteuerPflID", QString::number(i)}, {"STEID", QString::number(i)},
                                {"STPflNummer", QString::number(10000 + i)}, {"NameSt", QStringLiteral("Müller %1 AG").arg(n, 4, 10, QLatin1Char('0'))},
                                {"VornameSt", "Holding"}, {"KelvOID", "0"}, {"VertecID", "0"}});
      // Return and client share the id i. SteTypID 21 leads through JahrID 14 to Steuerjahr 2014,
      // the path the baseline's query joins along.
      seeds[5].rows.push_back(V{{"SteuerPfVlID", QString::number(i)}, {"SteuerPflID", QString::number(i)},
                                {"SteTypID", "21"}, {"VGmdID", "1"}, {"Zeit", "0"}, {"RollstuhlEG", "false"},
                                {"PLZ", "8001"}, {"Ort", "Zürich"}, {"TelGSt", "044 555 10 10"},
                                {"Fristdatum", "30.09.2015"}, {"Schulden", QString::number(1000 + i)}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), demodata::seedStatements(seeds).value())
        .value();
  }
};

// The first call creates the database, later calls reuse it. Both benchmarks reach it through
// ListScope before their loops, so creation is not timed.
ListBase& base() {
  static const auto made = std::make_unique<ListBase>();
  return *made;
}

// Declare it first in a benchmark: locals are destroyed in reverse order, so the designer or the
// raw connection is gone before the global database is reset.
struct ListScope {
  ListScope() {
    OpenGenevaClients(base().path);
    clients::InitVertreterFelder();
  }
  ~ListScope() {
    core::gKundeDB().reset();
    core::resetSprachTexts();
    core::resetProjekt();
  }
};

// An A4 page in pixels, cut to whole numbers: 793 by 1122 at 96 dpi. The fill is needed because a
// new QImage holds undefined pixels.
QImage pageImage() {
  QImage image(static_cast<int>(8.27 * kDpi), static_cast<int>(11.69 * kDpi), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Ours: the client list of the year up to the finished document, every page painted.
void Pair_ClientList_Ours(benchmark::State& state) {
  const ListScope scope;
  office::ListDesigner designer(6);
  designer.columns = kColumns;
  for (auto _ : state) {
    printing::ReportDocument doc;
    if (!designer.ListeAufbauen(doc, -1)) return state.SkipWithError("not laid out");
    // One image serves all pages, painted over each other, so memory does not grow with the page
    // count.
    QImage image = pageImage();
    for (std::int32_t p = 0; p < doc.PageCount(); ++p) {
      // Lives for one page: the painter must end before the next one can begin on the same image.
      QPainter painter(&image);
      doc.paintPage(painter, p, kDpi, {});
    }
    // Expects 2001 rows, one more than there are returns, so a list that lost rows is not reported
    // as a fast one.
    if (designer.exportRows().size() != kReturns + 1) return state.SkipWithError("rows missing");
    state.counters["pages"] = doc.PageCount();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(Pair_ClientList_Ours)->Unit(benchmark::kMillisecond);

// Baseline: the same joined query in plain bound SQLite, the texts unscrambled, the
// placeholders replaced without regard to case, a stable sort by the name and the same cells
// and lines drawn with plain QPainter on pages of the same body height.
void Pair_ClientList_Baseline(benchmark::State& state) {
  const ListScope scope;
  const bench::RawConnection raw(base().path);
  // The leading tab yields an empty first cell on splitting, which removeFirst drops. Cell 1 is
  // then the name, the sort key.
  const QString tpl = QStringLiteral("\t[STPflNummer]\t[NameSt]\t[PLZ] [Ort]\t[TelGSt]\t[Fristdatum]\t[Schulden]");
  const int widths[] = {900, 3000, 2400, 1500, 1200, 1200};
  for (auto _ : state) {
    QSqlQuery q = raw.run(QStringLiteral(
                              "SELECT v.SteuerPfVlID, v.Password, p.STPflNummer, p.NameSt, v.PLZ, v.Ort, v.TelGSt, v.Fristdatum, "
                              "v.Schulden FROM A_SteuerPflV v JOIN SteTyp t ON t.SteTypID = v.SteTypID JOIN Jahr j ON "
                              "j.JahrID = t.JahrID JOIN A_SteuerPfl p ON p.SteuerPflID = v.SteuerPflID WHERE j.Steuerjahr = ? "
                              "AND v.BGRuppe IS NULL ORDER BY v.SteuerPflID"),
                          {2014});
    std::vector<QStringList> rows;
    const char* names[] = {"STPflNummer", "NameSt", "PLZ", "Ort", "TelGSt", "Fristdatum"};
    while (q.next()) {
      QString row = tpl;
      for (int i = 0; i < 6; ++i)
        row.replace(QLatin1Char('[') + QLatin1String(names[i]) + QLatin1Char(']'), core::fnEnDeCr(q.value(2 + i)), Qt::CaseInsensitive);
      // The amount is stored times 10000; the integer division keeps the whole part, so 10010000
      // becomes 1001.
      row.replace(QStringLiteral("[Schulden]"), QString::number(q.value(8).toLongLong() / 10000), Qt::CaseInsensitive);
      row.remove(QLatin1Char(';'));
      QStringList cells = row.split(QLatin1Char('\t'));
      cells.removeFirst();
      rows.push_back(std::move(cells));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QStringList& a, const QStringList& b) { return a.at(1).compare(b.at(1), Qt::CaseInsensitive) < 0; });
    // Layout lengths are in 1440ths of an inch. At 96 dpi, 1440 units make 96 pixels and a row of
    // 288 units makes 19.2.
    const double scale = kDpi / 1440.0;
    const double rowHeight = 9 * 20 * 1.6 * scale;
    const double top = 1440 * scale;
    const double bottom = (16838 - 1440) * scale;
    QImage image = pageImage();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(9 * kDpi / 72));
    std::size_t next = 0;
    int pages = 0;
    while (next < rows.size()) {
      QPainter painter(&image);
      painter.setFont(font);
      ++pages;
      // Two row heights stay free at the top, so rows start at 134.4 and must end before 1026.5.
      // That gives 46 rows a page and 44 pages for 2000 rows.
      double y = top + 2 * rowHeight;
      for (; next < rows.size() && y + rowHeight < bottom; ++next, y += rowHeight) {
        double x = 1440 * scale;
        for (int c = 0; c < 6; ++c) {
          // The widths add up to 10200 and are shrunk to a total of 10000; column one becomes
          // about 58.8 pixels wide.
          const double w = widths[c] * 10000.0 / 10200 * scale;
          painter.drawLine(QLineF(x, y, x + w, y));
          painter.drawLine(QLineF(x, y, x, y + rowHeight));
          painter.drawText(QRectF(x + 2, y, w - 4, rowHeight), Qt::AlignVCenter | Qt::AlignLeft, rows[next].at(c));
          x += w;
        }
        // x now stands at the right edge of the last column, so this line closes the row.
        painter.drawLine(QLineF(x, y, x, y + rowHeight));
      }
    }
    state.counters["pages"] = pages;
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(Pair_ClientList_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
