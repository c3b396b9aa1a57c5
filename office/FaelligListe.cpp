/*
 * Builds the due list in two passes over the marked, visible grid rows. The first pass may
 * overwrite a row's authority in the grid and collects the distinct authorities. The second writes
 * one block per authority, with heading, footer and table, from the rows that pass the filters.
 * All database reading happens inside one try block under a read transaction, while preview or
 * printing follows after it. The template kind in the shared command state is set for the run and
 * reset on leaving.
 */
#include "office/FaelligListe.h"

#include "clients/DbAccess.h"
#include "clients/StammLookups.h"
#include "clients/Vertreter.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "core/Scrambler.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "office/FristPlatzhalter.h"
#include "office/FristVorlagen.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/ListDesigner.h"
#include "office/ListPrinter.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

#include <algorithm>

namespace office {
namespace {

constexpr int kCritical = 16;
const QString kParagraphs = QStringLiteral("{\\par }{\\par }");

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }
QString rtf(const QString& value) { return QString::fromLatin1(core::RtfEscape(value)); }

void fehler(const QString& message) { platform::dialogs().msgBoxVLM(message, kCritical, core::gProjekt().Caption); }

// Column names are matched without regard to case. A missing row and a missing column both give an
// empty text, so callers cannot tell them from an empty value.
QString feld(const std::optional<FeldZeile>& row, const char* name) {
  if (!row) return {};
  for (const auto& [column, value] : *row)
    if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  return {};
}

// What the grouping and the filters read of a return.
struct Erklaerung {
  bool selbst = false;
  bool landwirtschaft = false;
  QString kanton;
  bool formErhalten = false;
  bool erledigt = false;
};

// The joins are inner ones, so a return whose type, canton, year or municipality record is missing
// gives nullopt, just like an unknown id. Callers must handle that case.
std::optional<Erklaerung> lesen(std::int32_t returnId) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT v.\"SelbstSt\", v.\"Landwirtschaft\", k.\"KantonBez\", v.\"FormErhalten\", v.\"Erledigt\""
                     " FROM \"A_SteuerPflV\" v JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                     " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" JOIN \"Jahr\" j ON j.\"JahrID\" = t.\"JahrID\""
                     " JOIN \"VGemeinde\" g ON g.\"VGmdID\" = v.\"VGmdID\" WHERE v.\"SteuerPfVlID\" = ?"),
      {returnId}));
  if (rows.rows.empty()) return std::nullopt;
  const QVariantList& r = rows.rows.front();
  // NULL and pure white space count as not set; any other content, even "0", counts as set.
  auto blank = [](const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); };
  return Erklaerung{r.at(0).toInt() != 0, r.at(1).toInt() != 0, r.at(2).toString().trimmed(), !blank(r.at(3)),
                    !blank(r.at(4))};
}

// Whether the return's form data holds a page state of the agriculture forms.
bool hatLandwirtschaftsFormular(std::int32_t returnId) {
  // The form data database comes first and the project database is the fallback. With neither open
  // the answer is false. The key is the return id behind an "A", so return 4711 is looked up as
  // "A4711".
  platform::Database* db = core::formDataDatabase();
  if (!db && core::gProjDB()) db = &*core::gProjDB();
  if (!db) return false;
  const auto rows = db->select(QStringLiteral("SELECT 1 FROM \"ZUSTAND\" WHERE \"Kunde_Nr\" = ? AND \"DBField\" IN ('FLM', 'FLF')"),
                               {QStringLiteral("A") + QString::number(returnId)});
  // A failed query reads the same as no row found.
  return rows.ok() && !rows->rows.empty();
}

std::optional<FeldZeile> behoerdeLesen(qint64 id) {
  return LeseFeldZeile(QStringLiteral("FristBehoerde"),
                       QStringLiteral("SELECT \"FAnschrift1\", \"FAnschrift2\", \"FStrasse\", \"FPLZ\", \"FristName\","
                                      " \"FristBez\" FROM \"FristBehoerde\" WHERE \"FristBeID\" = ?"),
                       {id});
}

QString fuss(const ListenOptionen& optionen, const FeldZeile& behoerde) {
  const core::Felder& firma = clients::gVertreterFelder();
  // The footer is RTF, so field values are escaped; a brace or backslash in an address would
  // otherwise be taken as markup.
  auto v = [&](const char* column) { return rtf(core::feldTextIn(firma, QLatin1String(column))); };
  QString links;
  if (optionen.vertreter)
    links = QStringLiteral("{\\b ") + rtf(core::Rpad(text("Vertreter"), 15)) + QStringLiteral("} ") + v("VName") +
            QStringLiteral(", ") + v("VAdresse") + QStringLiteral(", ") + v("VPLZ") + QLatin1Char(' ') + v("VOrt") +
            QStringLiteral("{\\par }{\\b ") + rtf(core::Rpad(text("Tel"), 15)) + QStringLiteral(" }") + v("VTel") +
            QStringLiteral("{\\par }") + platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")) +
            QLatin1Char('|');
  return links + kParagraphs + rtf(feld(behoerde, "FPLZ") + QLatin1Char(' ') + feld(behoerde, "FristName")) +
         QLatin1Char('|') + kParagraphs + QStringLiteral("  ") + text("Seite") + QStringLiteral("  %d");
}

// Resets the shared command state in its destructor, so that early returns and exceptions clear it
// too.
struct LaufEnde {
  ~LaufEnde() {
    shell::commandState().gTemplateKind = -1;
    shell::commandState().gVorlageKanton.clear();
  }
};

}  // namespace

// Returns false before touching any shared state when there is no template or the grid is empty.
// Later failures are reported here, so the caller need not show a message for them.
bool FaelligListeDrucken(bool preview, FristenGrid& grid, const FaelligFilter& filter, int copies) {
  const QString vorlage =
      ListenVorlagePfad(QStringLiteral("FileNameFaelligListe"),
                        clients::GetVorlagePfad() + QStringLiteral("VorlageFaellig") + SprachZiffer() + QStringLiteral(".grd"));
  if (vorlage.trimmed().isEmpty() || grid.rowCount() == 0) return false;
  std::vector<int> usable;
  for (int r = 0; r < grid.rowCount(); ++r)
    if (!grid.isHidden(r) && grid.isMarked(r)) usable.push_back(r);
  const LaufEnde ende;
  auto& state = shell::commandState();
  printing::BerichtForm* report = nullptr;
  QString ohneBehoerde;
  try {
    // One read transaction: the database is locked and checked once, not at every record.
    auto lesend = platform::Transaction::beginDeferred(clients::kundeDb());
    const FeldZeilenLauf lauf;
    std::vector<qint64> behoerden;
    // The authority must be settled in the grid before grouping, because the second pass reads it
    // back from there. A self-employed BL return, for example, is moved to 1591 here and then
    // printed under that authority.
    for (int r : usable) {
      const std::int32_t id = grid.cell(r, spalte::ReturnId).trimmed().toInt();
      if (const auto e = lesen(id)) {
        if (e->kanton == QLatin1String("BL") && e->selbst) grid.setCell(r, spalte::BehoerdeId, QStringLiteral("1591"));
        if (e->kanton == QLatin1String("LU") && e->selbst && !e->landwirtschaft && !hatLandwirtschaftsFormular(id))
          grid.setCell(r, spalte::BehoerdeId, QStringLiteral("1642"));
      }
      // An empty or non-numeric cell becomes 0 and forms a group of its own. Groups keep the order
      // of first appearance: rows with 5, 9, 5 give the groups 5, 9.
      const qint64 behoerde = grid.cell(r, spalte::BehoerdeId).trimmed().toLongLong();
      if (std::find(behoerden.begin(), behoerden.end(), behoerde) == behoerden.end()) behoerden.push_back(behoerde);
    }
    state.gTemplateKind = 7;
    const ListenOptionen optionen = ReadListOptions(7, QString());
    const FristListe layout = FristListenLayout(QString(), optionen.hoch ? 10000 : 15000, 7);
    const FristBriefSpalten spalten = FristBriefSpaltenFuer({layout.fields});
    QString error;
    report = printing::LoadBerichtForm(&error);
    if (!report) {
      fehler(error);
      return false;
    }
    printing::ReportDocument& doc = report->VSPrinter1();
    doc.Copies = printing::GetCopies();
    // The cap comes before the narrowing cast, which could not hold larger numbers: 40000 becomes
    // 32767. Zero or less keeps the value from GetCopies().
    if (copies > 0) doc.Copies = static_cast<std::int16_t>(std::min(copies, 32767));
    report->SetPaperbin1(printing::GetPaperBin0());
    doc.setup.orientation = optionen.hoch ? printing::ReportOrientation::Portrait : printing::ReportOrientation::Landscape;
    doc.StartDoc();
    // Copied before the size changes below, so the header keeps the font the document started
    // with.
    doc.headerFont = doc.font;
    // The title carries the year before the program year: 2024 gives 2023.
    doc.Header = QLatin1Char('|') + text("Fälligkeitsliste") + QLatin1Char(' ') +
                 QString::number(core::gProjekt().Year() - 1) + QLatin1Char('|');
    doc.Footer.clear();
    doc.RichHeaderFooter = true;
    doc.font.size = 11;
    platform::Dialogs& dialogs = platform::dialogs();
    if (!behoerden.empty())
      dialogs.progressStart({static_cast<qint32>(behoerden.size()), text("Bitte Warten"), text("Ihr Dokument wird erstellt"),
                             text("Dieser Vorgang kann einige Minuten dauern."), 0});
    // Closes the progress window when the try block is left. On an exception this happens before
    // the handler runs, so the error message does not appear beneath it.
    struct Fortschritt {
      bool offen;
      ~Fortschritt() {
        if (offen) platform::dialogs().progressUnload();
      }
    } fortschritt{!behoerden.empty()};
    for (std::size_t b = 0; b < behoerden.size(); ++b) {
      dialogs.progressNext(QString());
      const std::optional<FeldZeile> behoerde = behoerdeLesen(behoerden[b]);
      if (b > 0) doc.Paragraph(QString());
      std::vector<QString> eintraege;
      for (int r : usable) {
        // The marked rows are scanned again for each authority, which keeps the grid's order
        // within a group.
        if (grid.cell(r, spalte::BehoerdeId).trimmed().toLongLong() != behoerden[b]) continue;
        const std::int32_t id = grid.cell(r, spalte::ReturnId).trimmed().toInt();
        const qint64 fristId = grid.cell(r, grid.columns() - 1).trimmed().toLongLong();
        FristBriefZeilen zeilen = LeseFristBriefZeilen(id, fristId, spalten);
        // This check precedes the filters, so a return without a readable authority is named in
        // the closing message even if a filter would have dropped it. Its id stands in when no
        // name is found.
        if (!behoerde) {
          const QString name = (feld(zeilen.kunde, "NameSt") + QLatin1Char(' ') + feld(zeilen.kunde, "VornameSt")).trimmed();
          ohneBehoerde += (name.isEmpty() ? QString::number(id) : name) + QStringLiteral("\r\n");
          continue;
        }
        zeilen.behoerde = behoerde;
        const std::optional<Erklaerung> e = lesen(id);
        // Missing data counts differently per filter: without a deadline record the return passes
        // as not approved, without return data it passes as not done, but it fails the
        // form-received filter.
        const bool bewilligtOk = !filter.nurNichtBewilligt || !zeilen.frist || feld(zeilen.frist, "Bewilligt").trimmed().isEmpty();
        const bool formOk = !filter.nurFormErhalten || (e && e->formErhalten);
        const bool erledigtOk = !filter.nurNichtErledigt || !e || !e->erledigt;
        if (!(bewilligtOk && formOk && erledigtOk)) continue;
        // Heading, footer and table start wait for the first row that passes, so an authority
        // whose rows are all filtered out leaves no empty table.
        if (eintraege.empty()) {
          doc.TableBorder = 6;
          const bool bold = doc.font.bold;
          doc.font.bold = true;
          doc.font.size = 10;
          QString heading = feld(behoerde, "FPLZ") + QLatin1Char(' ') + feld(behoerde, "FristName");
          if (feld(behoerde, "FristName") == QLatin1String("Bern")) heading += QLatin1Char(' ') + feld(behoerde, "FristBez");
          doc.Paragraph(heading);
          doc.Paragraph(QString());
          doc.font.bold = bold;
          doc.font.size = 8;
          doc.Footer = fuss(optionen, *behoerde);
          doc.TableBorder = optionen.trennlinie ? 7 : 3;
          doc.StartTable(layout.formats, ListenKopf(layout));
          if (optionen.schriftgrad > 0) doc.font.size = optionen.schriftgrad;
        }
        // Each entry starts as a copy of the template's field line, in which the placeholders are
        // then replaced.
        QString eintrag = layout.fields;
        FaelligListePlatzhalter(eintrag, PlatzhalterZiel::Liste, zeilen);
        eintraege.push_back(eintrag);
      }
      // EndTable() must pair with the StartTable() above, which ran only if there is an entry.
      if (!eintraege.empty()) {
        GridDrucken(doc, eintraege, layout.spalten, optionen);
        doc.SetTableHeaderBold(true);
        doc.EndTable();
      }
    }
    doc.EndDoc();
  } catch (const core::Error& failure) {
    // The failure may have come before the report was loaded, hence the check.
    if (report) report->VSPrinter1().EndDoc();
    fehler(failure.description());
    return false;
  }
  if (!ohneBehoerde.isEmpty())
    platform::dialogs().msgBoxVLM(text("msgFristBehoerdeFehlt") + QStringLiteral("\r\n") + ohneBehoerde, 0,
                                  core::gProjekt().Caption);
  if (preview) {
    report->ShowPreview();
    return true;
  }
  // A set result means printing failed. An empty text in it is a failure without a message, so
  // false is returned silently.
  if (const auto failed = report->PrintDoc()) {
    if (!failed->isEmpty()) fehler(*failed);
    return false;
  }
  return true;
}

void PrintFaelligListe(bool preview, frmBlaetternFristen& caller, bool onlyNotDone, bool onlyNotApproved,
                       bool onlyFormReceived, int& copies) {
  // The filter is filled by position, and all three members are bool, so a swapped order would
  // still compile. The order must match FaelligFilter: done, approved, form received.
  FaelligListeDrucken(preview, caller.grid(), FaelligFilter{onlyNotDone, onlyNotApproved, onlyFormReceived}, copies);
}

}  // namespace office
