/*
 * Times a whole PDF print run of sixty pages, from page printing to the filed document and the
 * stored page states, for Geneva and for Graubünden. The baseline draws the same pages plainly and
 * writes the states with direct SQL. The page set is built first, because the database path is
 * taken from the project's canton. The printing side then opens the return's database and installs
 * print services, printer and page window before its loop. After the loop it puts these back and
 * checks the page counts.
 */
#include "bench/GenevaPages.h"
#include "canton/gr/GrCantonLayer.h"
#include "bench/OpenPages.h"
#include "bench/RawSql.h"
#include "clients/Kunde.h"
#include "core/FormRecordsets.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "printing/PagePrintServices.h"
#include "printing/PageStates.h"
#include "printing/PdfOutput.h"
#include "printing/PrintFormPage.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using bench_pages::GenevaPages;
using bench_pages::OpenPages;

// Both sides use this count for drawing and for writing states, so a change here keeps them
// comparable.
constexpr int kRunPages = 60;
constexpr std::int32_t kReturnId = 1234;


// Wraps round when fewer forms opened than the run has pages: with 45 forms, n = 50 gives form 5.
// The list must not be empty, as the remainder would then divide by zero; the callers check this
// first.
const core::TaxForm& runPage(const GenevaPages& pages, int n) { return pages.forms[static_cast<std::size_t>(n) % pages.forms.size()]; }

// The form-data database of the open return, with its state caches open.
struct OpenReturn {
  std::optional<platform::Database> db;
  QString path;
  // For canton GE the file is "GE15J.mdb" in the given folder.
  explicit OpenReturn(const QString& folder) : path(folder + QLatin1Char('/') + core::gProjekt().Kanton() + QStringLiteral("15J.mdb")) {
    auto created = core::schema::createFormDataDb(path);
    // Leaves db empty on failure. A constructor has no result to return, so the caller tests db
    // instead.
    if (!created.ok()) return;
    db.emplace(std::move(created).value());
    core::gProjekt().Proj_DB = path;
    // The lambda refers to this object, so it must not be copied or moved while the provider is
    // installed.
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturnId));
    // Either recordset failing empties db again, so a filled db means that the database and both
    // sets of recordsets opened.
    if (!core::OpenFormRecordsets(*db, kReturnId).ok() || !core::OpenReturnRecordsets(*db, kReturnId).ok()) db.reset();
  }
  // The caches and the provider go while the database is still open, since the member db is
  // destroyed only after this body has run.
  ~OpenReturn() {
    printing::resetStateDatabase();
    core::resetFormRecordsets();
    core::setFormDataDatabase(nullptr);
  }
};

// The Graubünden layer without a form-data database: the plain layouts open with their fields.
class GrisonsWithoutDatabase final : public canton::gr::GrCantonLayer {
 public:
  // The empty body replaces the inherited reading of canton data, which keeps the layer from
  // needing a database here.
  void KantonLesen(const QString&, const QString&) override {}
};

// Returned by pointer, so the page set keeps one address while OpenPages and the form references
// point into it.
std::unique_ptr<GenevaPages> runPages(bool grisons) {
  if (!grisons) return std::make_unique<GenevaPages>(kRunPages);
  return std::make_unique<GenevaPages>(kRunPages, std::make_unique<GrisonsWithoutDatabase>(), QStringLiteral("GR"));
}

// Sixty marked A4 pages of a PDF print run as the form-drawing dialog runs them single-sided:
// each page through the page print into the run's one document, its state stamp kept until
// the delivery; the job ended, the document completed as the joined file and filed in the PDF
// folder, then the sixty states written.
void printRunOurs(benchmark::State& state, bool grisons) {
  QTemporaryDir dir;
  const std::unique_ptr<GenevaPages> set = runPages(grisons);
  GenevaPages& pages = *set;
  if (pages.forms.empty()) return state.SkipWithError("no page opened");
  OpenReturn open(dir.path());
  if (!open.db) return state.SkipWithError("the return's database did not open");
  core::gProjekt().DbPfad = dir.path() + QLatin1Char('/');
  core::gProjekt().ShowDRInit = 1;
  clients::returnContext().gOpenReturnId = QString::number(kReturnId);
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  auto previousWindow = printing::setPrintPageWindow(std::make_unique<OpenPages>(pages));
  // Left in plain text here, whereas the baseline scrambles its stamp itself because it writes to
  // the table directly.
  const QString stamp = QStringLiteral("G ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  int printed = 0;
  for (auto _ : state) {
    forms::PrintRun& run = forms::printRun();
    run.gPdfRun = true;
    run.gPdfPartNumber = 0;
    printing::PdfPrinterInit();
    // Lives outside the page loop, so what one page leaves in it reaches the next. The other flags
    // start at false for each page.
    bool lastPortrait = false;
    printed = 0;
    for (int n = 0; n < kRunPages; ++n) {
      const core::TaxForm& form = runPage(pages, n);
      bool noEndDoc = false;
      bool a3 = false;
      bool noProgress = false;
      // A page that fails is neither counted nor stamped, and the run goes on. The shortfall shows
      // up in the check of printed after the loop.
      if (!printing::PrintFormPage(form.key, true, 1, noEndDoc, lastPortrait, a3, noProgress)) continue;
      ++printed;
      // The closure can run after this turn of the loop. Its references stay valid because form
      // names an element of pages.forms and stamp is declared outside the loops.
      printing::StampPrinted([&form, &stamp] { printing::WriteFormState(form.DBField, form.page, stamp); });
    }
    if (!platform::currentPrinter().EndDoc()) return state.SkipWithError("the last page failed");
    // Clears a joined file left at that path before the merge. Where there is none, remove just
    // returns false, which does no harm.
    QFile::remove(printing::PdfJoinedFile());
    if (!printing::MergePdfParts()) return state.SkipWithError("the join failed");
    printing::PdfPrinterEnd(false, false, false, QString());
  }
  printing::setPrintPageWindow(std::move(previousWindow));
  forms::resetPrintRun();
  forms::setPrintServices(nullptr);
  platform::setCurrentPrinter(nullptr);
  clients::resetReturnContext();
  // printed restarts at zero in each pass, so this judges the last pass only.
  if (printed != kRunPages) return state.SkipWithError("not every page printed");
  // For this return the name is "1234J.pdf". The temporary folder still exists here, as dir is
  // destroyed at the end of the function.
  const QString filed = dir.path() + QStringLiteral("/FiskaroPDF/") + QString::number(kReturnId) + QStringLiteral("J.pdf");
  if (printing::PdfPageCount(filed) != kRunPages) state.SkipWithError("the filed file lacks pages");
}
void Pair_PrintRun_Ours(benchmark::State& state) { printRunOurs(state, false); }
void Pair_PrintRunGR_Ours(benchmark::State& state) { printRunOurs(state, true); }
BENCHMARK(Pair_PrintRun_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Pair_PrintRunGR_Ours)->Unit(benchmark::kMillisecond);

// The same pages' elements drawn with plain QPainter calls into one QPdfWriter file, and the
// same sixty state rows written with plain SQL, each in its own transaction as the run
// commits a stamp per page.
void printRunBaseline(benchmark::State& state, bool grisons) {
  QTemporaryDir dir;
  const std::unique_ptr<GenevaPages> set = runPages(grisons);
  GenevaPages& pages = *set;
  if (pages.forms.empty()) return state.SkipWithError("no page opened");
  const QString path = dir.path() + QLatin1Char('/') + core::gProjekt().Kanton() + QStringLiteral("15J.mdb");
  if (!core::schema::createFormDataDb(path).ok()) return state.SkipWithError("the database was not made");
  const bench::RawConnection raw(path);
  // Scrambled once before the timing starts, so the loop measures only the drawing and the SQL.
  const QString stamp = core::fnEnDeCr(QStringLiteral("G ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  for (auto _ : state) {
    bench_pages::drawPlain(pages, dir.path() + QStringLiteral("/baseline.pdf"), kRunPages);
    for (int n = 0; n < kRunPages; ++n) {
      const core::TaxForm& form = runPage(pages, n);
      const QString kunde = form.page.trimmed() + QString::number(kReturnId);
      raw.db().transaction();
      // Updates first and inserts only if no row was hit. The first pass inserts; later passes
      // find the rows of the earlier ones and update them, as does a page that recurs within a
      // pass.
      QSqlQuery update = raw.run(QStringLiteral("UPDATE ZUSTAND SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"), {stamp, kunde, form.DBField});
      if (update.numRowsAffected() == 0)
        raw.run(QStringLiteral("INSERT INTO ZUSTAND (Kunde_Nr, DBField, Wert) VALUES (?, ?, ?)"), {kunde, form.DBField, stamp});
      raw.db().commit();
    }
  }
}
void Pair_PrintRun_Baseline(benchmark::State& state) { printRunBaseline(state, false); }
void Pair_PrintRunGR_Baseline(benchmark::State& state) { printRunBaseline(state, true); }
BENCHMARK(Pair_PrintRun_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Pair_PrintRunGR_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
