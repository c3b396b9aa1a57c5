/*
 * Sets the extension requests of the grid's visible rows into one report document, then previews
 * or prints it. PrintFristGesuche reads the window's fields, FristGesucheDrucken loads the report
 * form and handles errors, and FristGesucheSetzen does the layout: one letter per return, or in
 * list mode a covering letter and a table per authority. The rows are first grouped by
 * FristGruppen, whose order the page logic relies on. Both steps share the global command and list
 * print state, which LaufEnde partly resets. Requests are recorded only after a successful print,
 * and only for rows that were set.
 */
#include "office/FristGesuche.h"

#include "clients/DbAccess.h"
#include "clients/StammLookups.h"
#include "clients/Vertreter.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/RtfReader.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "office/FristVorlagen.h"
#include "office/FristenGrid.h"
#include "office/FristenSpalten.h"
#include "office/ListDesigner.h"
#include "office/ListPrinter.h"
#include "office/frmBlaetternFristen.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "shell/CommandTargets.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <set>

namespace office {
namespace {

constexpr int kCritical = 16;
// In list mode the returns of these two authorities are split further by district.
constexpr qint64 kBehoerdeFreiburg = 1628;
constexpr qint64 kBehoerdeFreiburgLand = 1641;
// Two paragraph ends push what follows to the third line of a footer column.
const QString kParagraphs = QStringLiteral("{\\par }{\\par }");

// The key is decoded as UTF-8 because some keys hold umlauts, such as the list's heading.
QString text(const char* key, std::int16_t language = 0) { return core::GetSprachText(QString::fromUtf8(key), language); }

void fehler(const QString& message) { platform::dialogs().msgBoxVLM(message, kCritical, core::gProjekt().Caption); }

// A value placed into the rich footer: braces and backslashes stay text.
QString rtf(const QString& value) { return QString::fromLatin1(core::RtfEscape(value)); }

// Looks a column up by name, ignoring case. A missing row and a missing column both give an empty
// string, so callers need no check of their own.
QString feld(const std::optional<FeldZeile>& row, const char* name) {
  if (!row) return {};
  for (const auto& [column, value] : *row)
    if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  return {};
}

std::optional<FeldZeile> behoerdeLesen(qint64 id) {
  return LeseFeldZeile(QStringLiteral("FristBehoerde"),
                       QStringLiteral("SELECT \"FAnschrift1\", \"FAnschrift2\", \"FStrasse\", \"FPLZ\", \"FristName\","
                                      " \"FristBez\" FROM \"FristBehoerde\" WHERE \"FristBeID\" = ?"),
                       {id});
}

// The canton follows from the return's tax type, not from its authority. An unknown return gives
// an empty string, which the list layout replaces with the project's canton.
QString kantonDerErklaerung(std::int32_t returnId) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT k.\"KantonBez\" FROM \"A_SteuerPflV\" v JOIN \"SteTyp\" t ON t.\"SteTypID\" = v.\"SteTypID\""
                     " JOIN \"Kanton\" k ON k.\"KantonID\" = t.\"KantonID\" WHERE v.\"SteuerPfVlID\" = ?"),
      {returnId}));
  return rows.rows.empty() ? QString() : rows.rows.front().at(0).toString().trimmed();
}

// Falls back to the return's number, so that a client without a name can still be identified in
// the message about missing authorities.
QString kundenName(const FristBriefZeilen& z, std::int32_t returnId) {
  const QString name = (feld(z.kunde, "NameSt") + QLatin1Char(' ') + feld(z.kunde, "VornameSt")).trimmed();
  return name.isEmpty() ? QString::number(returnId) : name;
}

// The footer of the list pages: the firm or the submission date, the authority, the page.
QString listenFuss(const ListenOptionen& optionen, const FristBriefFelder& felder, const FeldZeile& behoerde,
                   std::int32_t seite) {
  // The three columns are joined with "|" as left, middle and right. With the firm shown, its
  // address and telephone fill the first two lines and the date lands on the third; without it
  // kParagraphs skips those two lines, so date, authority and page number stay level either way.
  const core::Felder& firma = clients::gVertreterFelder();
  auto v = [&](const char* column) { return rtf(core::feldTextIn(firma, QLatin1String(column))); };
  QString links;
  if (optionen.vertreter)
    links = QStringLiteral("{\\b ") + rtf(core::Rpad(text("Vertreter"), 15)) + QStringLiteral("} ") + v("VName") +
            QStringLiteral(", ") + rtf(core::feldTextIn(firma, QStringLiteral("VAdresse")).trimmed()) +
            QLatin1Char(' ') + v("VHausNr") + QStringLiteral(", ") + v("VPLZ") + QLatin1Char(' ') + v("VOrt") +
            QStringLiteral("{\\par }{\\b ") + rtf(core::Rpad(text("Tel"), 15)) + QStringLiteral(" }") + v("VTel") +
            QStringLiteral("{\\par }") + rtf(felder.eingereicht);
  else
    links = kParagraphs + rtf(felder.eingereicht);
  const QString mitte = kParagraphs + rtf(feld(behoerde, "FPLZ") + QLatin1Char(' ') + feld(behoerde, "FristName"));
  const QString rechts = kParagraphs + QStringLiteral("  ") + text("Seite") + QStringLiteral("  ") + QString::number(seite);
  return links + QLatin1Char('|') + mitte + QLatin1Char('|') + rechts;
}

// Ends the run's state as the other windows expect it, however the run ends.
struct LaufEnde {
  ~LaufEnde() {
    shell::commandState().gTemplateKind = -1;
    shell::commandState().gVorlageKanton.clear();
  }
};

}  // namespace

// Collects the distinct groups in order of first appearance, with all district groups moved to the
// end. In list mode, rows with authorities 1628 (district 3), 12 and 12 give {12, 0} and {1628,
// 3}. FristGesucheSetzen needs this order: once a district group has printed its covering letter,
// no later group gets one. Outside list mode the district is 0 throughout.
std::vector<FristGruppe> FristGruppen(const FristenGrid& grid, const std::vector<int>& rows, bool listMode) {
  std::vector<FristGruppe> plain;
  std::vector<FristGruppe> districts;
  auto add = [](std::vector<FristGruppe>& list, FristGruppe g) {
    if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
  };
  for (int r : rows) {
    const qint64 behoerde = grid.cell(r, spalte::BehoerdeId).trimmed().toLongLong();
    if (listMode && (behoerde == kBehoerdeFreiburg || behoerde == kBehoerdeFreiburgLand)) {
      const std::int32_t bezirk = clients::GetBezirkOfReturn(grid.cell(r, spalte::ReturnId).trimmed().toInt());
      // A return that is not found gives no district.
      if (bezirk != 0) add(districts, FristGruppe{behoerde, bezirk});
      // Skips the plain group even without a district, so such a return belongs to no group and is
      // not set.
      continue;
    }
    add(plain, FristGruppe{behoerde, 0});
  }
  plain.insert(plain.end(), districts.begin(), districts.end());
  return plain;
}

// A district id without a row is labelled as the city of Freiburg.
QString BezirkLabel(std::int32_t bezirk) {
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT \"BezirkName\" FROM \"Bezirk\" WHERE \"BezirkID\" = ?"), {bezirk}));
  if (rows.rows.empty()) return text("Freiburg-Stadt");
  return text("Bezirk") + QLatin1Char(' ') + rows.rows.front().at(0).toString();
}

namespace {

// Hidden rows are left out even when marked; without onlyMarked every visible row counts.
std::vector<int> nutzbareZeilen(const FristenGrid& grid, bool onlyMarked) {
  std::vector<int> usable;
  for (int r = 0; r < grid.rowCount(); ++r)
    if (!grid.isHidden(r) && (!onlyMarked || grid.isMarked(r))) usable.push_back(r);
  return usable;
}

}  // namespace

FristGesuchSatz FristGesucheSetzen(printing::BerichtForm& report, FristenGrid& grid, const FristGesuchFelder& felder,
                                   bool listMode, int copies, bool onlyMarked) {
  FristGesuchSatz satz;
  // One read transaction: the database is locked and checked once, not at every record.
  auto lesend = platform::Transaction::beginDeferred(clients::kundeDb());
  const FeldZeilenLauf lauf;
  const std::vector<int> usable = nutzbareZeilen(grid, onlyMarked);
  const std::vector<FristGruppe> gruppen = FristGruppen(grid, usable, listMode);
  // Leaves before any shared state or the document is touched.
  if (gruppen.empty()) return satz;
  auto& state = shell::commandState();
  printing::ListPrintState& liste = printing::listPrintState();
  const QString vorlagenOrdner = clients::GetVorlagePfad();
  state.gTemplateKind = listMode ? 1 : 0;
  printing::ReportDocument& doc = report.VSPrinter1();
  EinstellungLesen(state.gTemplateKind, report);
  doc.Copies = printing::GetCopies();
  report.SetPaperbin1(printing::GetPaperBin0());
  doc.Header.clear();
  doc.Footer.clear();
  doc.RichHeaderFooter = false;
  // The count comes from free user input and must fit 16 bits: 0 becomes 1 and 40000 becomes
  // 32767.
  doc.Copies = static_cast<std::int16_t>(std::clamp(copies, 1, 32767));
  doc.StartDoc();
  doc.font.size = 11;
  liste.gListPageCounter = 0;
  liste.gListGridPrinted = false;
  // Set after the first district group's covering letter and never reset; from then on groups get
  // neither a covering letter nor a page break, so the district tables follow one another.
  bool ohneBegleitbrief = false;
  bool ersterBrief = true;
  // Return ids already taken in this run. A return that appears in two grid rows is set, and later
  // recorded, for the first matching row only.
  std::set<std::int32_t> gelistet;
  // The client and return columns read: those the texts of the group or letter name.
  const FristBriefSpalten nurNamen = FristBriefSpaltenFuer({});
  FristBriefSpalten spalten;
  // The unfilled template that the current column set was derived from. Letters sharing a template
  // reuse the set; it is worked out again only when the text differs.
  QString spaltenVorlage;
  // Loads the first template of the kind and applies that kind's page settings. A missing or
  // unreadable template throws, which ends the whole run in FristGesucheDrucken without printing
  // or recording.
  auto vorlageLesen = [&](std::int16_t kind) {
    const std::vector<LoadedTemplate> vorlagen = LoadEditorTemplates(kind);
    if (vorlagen.empty() || !vorlagen.front().read())
      throw core::Error(0, core::GetSprachText(QStringLiteral("msgVorlageUngueltig")) + QLatin1Char(' ') +
                               (vorlagen.empty() ? QString() : vorlagen.front().path));
    EinstellungLesen(kind, report);
    return platform::win1252::decode(vorlagen.front().rtf);
  };

  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    const FristGruppe& gruppe = gruppen[g];
    // A preceding list may have left landscape, its header and footer and its font size, so they
    // are put back before the next covering letter. In letter mode the page break is left to the
    // loop below, which breaks before each letter except the first.
    if (g > 0 && !ohneBegleitbrief) {
      doc.setup.orientation = printing::ReportOrientation::Portrait;
      if (listMode) {
        doc.NewPage();
        doc.Header.clear();
        doc.Footer.clear();
        doc.font.size = 11;
        doc.RichHeaderFooter = false;
        state.gTemplateKind = -1;
      }
    }
    // The rows of the group, each return once in the run.
    std::vector<int> zeilen;
    for (int r : usable) {
      const std::int32_t id = grid.cell(r, spalte::ReturnId).trimmed().toInt();
      if (gelistet.count(id)) continue;
      if (grid.cell(r, spalte::BehoerdeId).trimmed().toLongLong() != gruppe.behoerde) continue;
      // The district has to be compared as well, since several groups can share one authority id.
      if (gruppe.bezirk != 0 && clients::GetBezirkOfReturn(id) != gruppe.bezirk) continue;
      gelistet.insert(id);
      zeilen.push_back(r);
    }
    const std::optional<FeldZeile> behoerde = behoerdeLesen(gruppe.behoerde);
    // Returns of an unknown authority are named for the message and kept out of satz.zeilen, so
    // they are never recorded as requested. The run goes on with the next group.
    if (!behoerde) {
      for (int r : zeilen) {
        const std::int32_t id = grid.cell(r, spalte::ReturnId).trimmed().toInt();
        satz.ohneBehoerde += kundenName(LeseFristBriefZeilen(id, 0, nurNamen), id) + QStringLiteral("\r\n");
      }
      continue;
    }
    // Captures the column set by reference, so spalten must be filled before the call. The
    // authority row was read once for the group and is put into each return's data here.
    const auto lesen = [&](std::int32_t id) {
      FristBriefZeilen daten = LeseFristBriefZeilen(id, 0, spalten);
      daten.behoerde = behoerde;
      return daten;
    };
    ListenOptionen optionen;
    FristListe layout;
    std::vector<QString> eintraege;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const int r = zeilen[i];
      const std::int32_t id = grid.cell(r, spalte::ReturnId).trimmed().toInt();
      satz.zeilen.push_back(r);
      if (!listMode) {
        FristVorlageKanton(id, vorlagenOrdner);
        state.gTemplateKind = 0;
        QString brief = vorlageLesen(0);
        // Must be compared before the placeholders are filled, because filling changes the text in
        // place.
        if (brief != spaltenVorlage) {
          spalten = FristBriefSpaltenFuer({brief});
          spaltenVorlage = brief;
        }
        FristBriefPlatzhalter(brief, PlatzhalterZiel::Rtf, lesen(id), felder.brief);
        if (!ersterBrief) doc.NewPage();
        ersterBrief = false;
        // The template's own header and footer, filled as its text, are the letter's page's.
        TakeLetterHeaderFooter(doc, brief);
        doc.Paragraph(brief);
        continue;
      }
      // The group's first return is read early for the covering letter; its data is kept here and
      // used again for its table entry.
      std::optional<FristBriefZeilen> daten;
      // The first return decides canton, template, list options and layout for the whole group.
      if (i == 0) {
        liste.gListPageCounter = 1;
        const QString kanton = kantonDerErklaerung(id);
        FristVorlageKanton(id, vorlagenOrdner);
        const bool begleitbrief = !ohneBegleitbrief;
        QString brief;
        if (begleitbrief) {
          state.gTemplateKind = 1;
          brief = vorlageLesen(1);
        }
        state.gTemplateKind = 5;
        optionen = ReadListOptions(5, kanton);
        layout = FristListenLayout(kanton.isEmpty() ? core::gProjekt().Kanton() : kanton,
                                   optionen.hoch ? 10000 : 15000, 5);
        // Covers the letter and the list fields together, as one read serves both. Without a
        // covering letter the text is empty and the list fields alone count.
        spalten = FristBriefSpaltenFuer({brief, layout.fields});
        daten = lesen(id);
        if (begleitbrief) {
          FristBriefPlatzhalter(brief, PlatzhalterZiel::Rtf, *daten, felder.brief);
          TakeLetterHeaderFooter(doc, brief);
          doc.Paragraph(brief);
        }
        // Set after the covering letter and before the page break, so that the break leads into
        // the list's orientation.
        doc.setup.orientation =
            optionen.hoch ? printing::ReportOrientation::Portrait : printing::ReportOrientation::Landscape;
        if (begleitbrief) {
          doc.NewPage();
          // All district groups share the first one's covering letter.
          if (gruppe.bezirk != 0) ohneBegleitbrief = true;
        }
        doc.headerFont = doc.font;
        doc.Header =
            QLatin1Char('|') + text("Fristenverlängerungsgesuch", clients::GetKantonSprache(kanton)) + QLatin1Char('|');
        doc.RichHeaderFooter = true;
        doc.Footer = listenFuss(optionen, felder.brief, *behoerde, liste.gListPageCounter);
        doc.setup.marginLeft = 1000;
        doc.TableBorder = optionen.trennlinie ? 7 : 3;
        doc.StartTable(layout.formats, ListenKopf(layout));
        if (optionen.schriftgrad > 0) doc.font.size = optionen.schriftgrad;
      }
      if (!daten) daten = lesen(id);
      // Each return fills its own copy of the field line; the layout keeps its placeholders for
      // the next one.
      QString eintrag = layout.fields;
      FristBriefPlatzhalter(eintrag, PlatzhalterZiel::Liste, *daten, felder.brief);
      eintraege.push_back(eintrag);
    }
    // Empty when all returns of the group were already taken by an earlier one; then no table was
    // started either.
    if (listMode && !eintraege.empty()) {
      if (gruppe.bezirk != 0) {
        // The previous weight is restored so that the bold district title does not carry over into
        // the table.
        const bool bold = doc.font.bold;
        doc.font.bold = true;
        doc.Paragraph(BezirkLabel(gruppe.bezirk));
        doc.font.bold = bold;
        doc.Paragraph(QStringLiteral("  "));
      }
      GridDrucken(doc, eintraege, layout.spalten, optionen);
      liste.gListGridPrinted = false;
      doc.SetTableHeaderBold(true);
      doc.EndTable();
      liste.gListGridPrinted = true;
    }
  }
  doc.EndDoc();
  return satz;
}

bool FristGesucheDrucken(bool preview, FristenGrid& grid, const FristGesuchFelder& felder, bool listMode, int copies,
                         bool onlyMarked) {
  // Checked before the guard and the form exist, so a run with nothing to do leaves the global
  // state and a loaded report as they were.
  if (FristGruppen(grid, nutzbareZeilen(grid, onlyMarked), listMode).empty()) return false;
  const LaufEnde ende;
  shell::commandState().gTemplateKind = listMode ? 1 : 0;
  printing::UnloadBerichtForm();
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    fehler(error);
    return false;
  }
  FristGesuchSatz satz;
  try {
    satz = FristGesucheSetzen(*report, grid, felder, listMode, copies, onlyMarked);
  } catch (const core::Error& failure) {
    // Closes the document the failed run had begun; returning here also keeps any request from
    // being recorded.
    report->VSPrinter1().EndDoc();
    fehler(failure.description());
    return false;
  }
  // Only informs: the returns that do have an authority are still previewed or printed.
  if (!satz.ohneBehoerde.isEmpty())
    platform::dialogs().msgBoxVLM(text("msgFristBehoerdeFehlt") + QStringLiteral("\r\n") + satz.ohneBehoerde, 0,
                                  core::gProjekt().Caption);
  if (satz.zeilen.empty()) return false;
  if (preview) {
    report->ShowPreview();
    return true;
  }
  // A returned value means failure, and an empty text means failure with nothing to show. Either
  // way the requests stay unrecorded.
  if (const auto failed = report->PrintDoc()) {
    if (!failed->isEmpty()) fehler(*failed);
    return false;
  }
  return FristAntraegeSpeichern(grid, satz.zeilen, felder.antrag);
}

void PrintFristGesuche(bool preview, frmBlaetternFristen& caller, bool listMode, bool onlyMarked) {
  bool ok = false;
  // Empty, non-numeric or overflowing text stops the run with a message; the range is limited
  // later, in FristGesucheSetzen.
  const int copies = caller.txtNrOfCopies().text().trimmed().toInt(&ok);
  if (!ok) {
    platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Anzahl Kopien")) + QStringLiteral(": ") +
                                      core::GetSprachText(QStringLiteral("msgGanzeZahl")),
                                  0, core::gProjekt().Caption);
    return;
  }
  FristGesuchFelder felder;
  felder.brief = {caller.txtTaxPeriod().text().trimmed(), caller.txtExpeditionDate().text().trimmed(),
                  caller.txtExtendUntil().text().trimmed()};
  // Takes its dates from the trimmed letter fields, so felder.brief must be filled first; letter
  // and recorded request then carry the same dates.
  felder.antrag = {felder.brief.eingereicht, felder.brief.verlaengernBis, caller.chkSpeichern().isChecked()};
  FristGesucheDrucken(preview, caller.grid(), felder, listMode, copies, onlyMarked);
}

}  // namespace office
