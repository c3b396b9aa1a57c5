// The report of the open observations that a Geneva return must not carry when it is printed
// with its barcode: every form is read in turn and its observation cells are collected under a
// heading per form and page.
#include "canton/ge/GeCantonLayer.h"

#include "canton/ge/GeChecks.h"
#include "canton/ge/GeHandOverRecord.h"

#include "core/Blanks.h"
#include "core/Projekt.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleTransfer.h"

namespace canton::ge {
namespace {

using namespace checks;

const QString kLineEnd = QStringLiteral("\r\n");

// The form G warning, OK only, without title.
const char* const kFormGWarning =
    "Selon les données introduites, vous devez saisir le formulaire G. Toutefois, vous avez la possibilité sur la "
    "page 4 de la déclaration de mettre la coche pour ce formulaire sur manuel et de supprimer la coche. Nous vous "
    "rendons attentifs au fait que l'administration fiscale cantonale se réserve le droit de vous demander de "
    "remplir cette annexe.";

}  // namespace

// Appends a section when one cell of the range of the page holds an observation: a text that,
// trimmed, is neither empty nor "0".
void PruefMeldungenSammeln(QString& report, int first, int last, int page, const QString& heading, bool mainForm) {
  // The main form and the annexes live in separate arrays, so the wrong flag would search the
  // cells of another form.
  const core::ValueArray& vd = core::valueArrays(mainForm).VD;
  QString list;
  for (int i = first; i <= last; ++i) {
    // A range may reach beyond the cells the page has; such indexes are passed over instead of
    // being read.
    if (!vd.contains(page, i)) continue;
    const QString& cell = vd(page, i);
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0")) continue;
    // The cell goes into the report as stored; trimming serves only the test above.
    list += cell + kLineEnd;
  }
  // The heading is written only together with at least one observation, so a report without
  // findings stays empty, which the end of CheckBarcodeData() relies on.
  if (!list.isEmpty()) report += kLineEnd + kLineEnd + heading + kLineEnd + kLineEnd + list;
}

QString GeCantonLayer::CheckBarcodeData() {
  // The forms are read for their observations only, never stored: their changed schedules stay
  // pending for the next read that stores them.
  const schedules::KeepPendingTransfers keepPending;
  QString report;
  // Names no form: it searches the arrays as the latest read left them. Each call must therefore
  // follow the read of its own form, before the next annex is loaded.
  const auto collect = [&](int first, int last, int page, const QString& heading, bool mainForm = false) {
    PruefMeldungenSammeln(report, first, last, page, heading, mainForm);
  };
  // The key is the group, a blank and the form code, as in "GHS GH"; the second text lists the
  // page letters, with "-" for a page the form does not have.
  const auto read = [&](const char* key, const char* pages) { KantonLesen(QLatin1String(key), QLatin1String(pages)); };
  // Reads and collects sheet by sheet, because each read brings in the next sheet. Headings count
  // from 1 while groups may count from 0: with code "HH", group H00 is read as "H00 HH" and
  // reported as "Annexe F, Feuille 1:".
  const auto sheetRun = [&](const QStringList& groups, const char* code, const char* title, int from, int to) {
    for (int n = 0; n < groups.size(); ++n) {
      KantonLesen(groups[n] + QLatin1Char(' ') + QLatin1String(code), QStringLiteral("A---"));
      collect(from, to, handover::kA, QLatin1String(title) + QString::number(n + 1) + QLatin1Char(':'));
    }
  };
  // Pads the number to two digits: prefix "H", count 5 and start 0 give H00 to H04.
  const auto numbered = [](const char* prefix, int count, int start) {
    QStringList groups;
    for (int n = 0; n < count; ++n) groups << QLatin1String(prefix) + QString::number(start + n).rightJustified(2, QLatin1Char('0'));
    return groups;
  };

  // The two kinds of return have different main forms and annexes, so each branch reads its own
  // set. Both use the same report and the same helpers.
  if (core::gProjekt().Kapital) {
    read("GHS GH", "ABCD");
    collect(10, 26, handover::kA, QStringLiteral("Page de garde 1:"), true);
    collect(40, 52, handover::kB, QStringLiteral("Page de garde 2:"), true);
    collect(40, 50, handover::kC, QStringLiteral("Page de garde 3:"), true);
    collect(20, 26, handover::kD, QStringLiteral("Page de garde 4:"), true);
    // One filled cell out of the three is enough to make form G due. The main-form cell is the one
    // loaded by the GHS read above, so this test has to come after it.
    const bool formGDue = !core::trimBlanks(podA("WJV", 11)).isEmpty() || !core::trimBlanks(podA("SJV", 1)).isEmpty() ||
                          !core::trimBlanks(core::GHVN()(handover::kC, 2)).isEmpty();
    // The warning is only shown. It adds nothing to the report and so does not by itself stop the
    // printing.
    if (formGDue && !hasState(QStringLiteral("HJA")))
      platform::dialogs().msgBoxVLM(QString::fromUtf8(kFormGWarning), 0, QString());
    read("WJV WJ", "A---");
    collect(30, 50, handover::kA, QStringLiteral("Annexe A:"));
    read("SJV SJ", "A---");
    collect(10, 14, handover::kA, QStringLiteral("Annexe B:"));
    read("BLL BL", "A---");
    collect(10, 16, handover::kA, QStringLiteral("Annexe C:"));
    read("SML SM", "A---");
    collect(10, 21, handover::kA, QStringLiteral("Annexe D:"));
    read("AAL AA", "A---");
    collect(10, 21, handover::kA, QStringLiteral("Annexe E:"));
    sheetRun(numbered("H", 5, 0), "HH", "Annexe F, Feuille ", 110, 131);
    read("HJA HJ", "ABCD");
    collect(110, 113, handover::kA, QStringLiteral("Annexe G, page 1:"));
    collect(50, 50, handover::kB, QStringLiteral("Annexe G, page 2:"));
    sheetRun(numbered("B", 6, 0), "B2", "Annexe H, Feuille ", 30, 36);
    // This series starts with the letter L and goes on with single digits, B3L and then B31 to
    // B39, which numbered() with its padding cannot produce. B3L is reported as sheet 1 and B39 as
    // sheet 10.
    QStringList b3{QStringLiteral("B3L")};
    for (int n = 1; n <= 9; ++n) b3 << QStringLiteral("B3") + QString::number(n);
    sheetRun(b3, "B3", "Annexe I, Feuille ", 100, 103);
    // Cells 13 and 14 on page D of the main form decide whether annexes J and K are read at all;
    // when blank, observations left in those annexes do not reach the report.
    const core::ValueArray& ghva = core::GHVA();
    if (!core::trimBlanks(ghva(handover::kD, 13)).isEmpty()) {
      read("EAL EA", "AB--");
      collect(80, 94, handover::kA, QStringLiteral("Annexe J, page 1:"));
      collect(20, 26, handover::kB, QStringLiteral("Annexe J, page 2:"));
    }
    if (!core::trimBlanks(ghva(handover::kD, 14)).isEmpty()) {
      read("EBL EB", "AB--");
      collect(40, 58, handover::kA, QStringLiteral("Annexe K, page 1:"));
      collect(20, 33, handover::kB, QStringLiteral("Annexe K, page 2:"));
    }
    read("QEA QE", "A---");
    collect(20, 20, handover::kA, QStringLiteral("Annexe L:"));
    // Stricter than the two tests before: the cell must be exactly "ü", character 252, so other
    // text does not bring in annex M.
    if (core::GHVA()(handover::kD, 16) == QString(QChar(252))) {
      read("TRL TR", "ABC-");
      collect(20, 26, handover::kA, QStringLiteral("Annexe M, page 1:"));
      collect(20, 27, handover::kB, QStringLiteral("Annexe M, page 2:"));
    }
  } else {
    core::Projekt& projekt = core::gProjekt();
    // True when VE is the form being worked on. It is then saved before the read below, so that
    // the read brings back the current entries and not older ones.
    const bool veOpen = projekt.FB && core::gTaxForm().Name == QLatin1String("VE");
    if (veOpen)
      core::Speichern(false, QStringLiteral("VE"), QStringLiteral("VES"), QStringLiteral("ABCD"), false, false, false,
                      false);
    read("VES VE", "ABCD");
    // The cover-page observations from the values just read, not from an earlier save.
    CheckFormVE();
    collect(10, 22, handover::kA, QStringLiteral("Page de garde 1:"), true);
    collect(40, 48, handover::kB, QStringLiteral("Page de garde 2:"), true);
    collect(40, 47, handover::kC, QStringLiteral("Page de garde 3:"), true);
    collect(20, 24, handover::kD, QStringLiteral("Page de garde 4:"), true);
    read("VPL VP", "A---");
    collect(10, 16, handover::kA, QStringLiteral("Annexe C:"));
    sheetRun(numbered("V", 5, 0), "VH", "Annexe F, Feuille ", 110, 131);
    // Here the stored state of the annex decides, not a cell of the main form as in the other
    // branch.
    if (hasState(QStringLiteral("VAL"))) {
      read("VAL VA", "AB--");
      collect(80, 94, handover::kA, QStringLiteral("Annexe J, page 1:"));
      collect(20, 29, handover::kB, QStringLiteral("Annexe J, page 2:"));
    }
    if (hasState(QStringLiteral("VBL"))) {
      read("VBL VB", "AB--");
      collect(40, 58, handover::kA, QStringLiteral("Annexe K, page 1:"));
      collect(20, 33, handover::kB, QStringLiteral("Annexe K, page 2:"));
    }
    // The reads above went through other forms, so the open form's own values are loaded once more
    // before returning.
    if (veOpen) read("VES VE", "ABCD");
  }
  // An empty text tells the caller that no observation was found; the introductory sentence is
  // added only when there is something to list.
  if (report.isEmpty()) return {};
  return QStringLiteral("Impossible d'imprimer la déclaration. Voir observations ci-après:") + kLineEnd + kLineEnd + report;
}

}  // namespace canton::ge
