/*
 * Checks whether the entries a form needs are filled in and returns the message listing the gaps,
 * or an empty text when there are none. Each check first has its form loaded, then reads the
 * shared value arrays and, for some forms, the master data, and collects one translated line per
 * gap. The load must come first, because the readers take whatever the arrays hold at that moment.
 * Forms 106 and 108 split their lines between recipient and debtor and name the sheet in the
 * heading.
 */
#include "federal/MissingEntries.h"

#include "core/Blanks.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FeldValues.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
const QString kLineBreak = QStringLiteral("\r\n");

// Loads the form unless a page window shows it; a form that cannot be loaded is checked on
// empty values.
void load(const QString& pageKey, const QString& pageMask) {
  // With this set, the check runs on the values already in the arrays, and the keys passed in have
  // no effect.
  if (core::gProjekt().FB) return;
  try {
    core::cantonLayer().KantonLesen(pageKey, pageMask);
  } catch (const core::Error&) {
    // Without this the values of a form loaded earlier would be checked in its place. Only the
    // pages are cleared, not the master data.
    core::valueStore().pages.clear();
  }
}

bool blank(const QString& text) { return core::isBlank(text); }
// Blank text counts as missing here too, so a number field needs no second test.
bool noNumber(const QString& text) { return blank(text) || !core::isNumeric(text); }
const QString& A(int page, int index) { return core::VA()(page, index); }
const QString& N(int page, int index) { return core::VN()(page, index); }
// Reads a column of the master data record, which belongs to no form page.
QString master(const char* column) { return core::feldTextIn(core::gFelder(), QLatin1String(column)); }

class Lines {
 public:
  // Returns itself so that checks can be chained; the order of the calls is the order of the
  // lines. Keys are read as UTF-8 because some contain umlauts.
  Lines& add(bool missing, const char* key) {
    if (missing) text_ += core::GetSprachText(QString::fromUtf8(key)) + kLineBreak;
    return *this;
  }
  const QString& text() const { return text_; }
  bool isEmpty() const { return text_.isEmpty(); }

 private:
  QString text_;
};

QString heading(const QString& formName) {
  return core::GetSprachText(QStringLiteral("Msg103Druck")).replace(QStringLiteral("XXX"), formName);
}

QString note(const QString& formName, const Lines& lines, const QString& separator = kLineBreak) {
  // An empty result tells the caller that nothing is missing, so the heading must not be written
  // without lines.
  if (blank(lines.text())) return {};
  return heading(formName) + separator + lines.text();
}

// Forms 106 and 108: the recipient's lines and the debtor's under their own headings.
QString sheetNote(const QString& formName, const QString& group, const Lines& recipient, const Lines& debtor) {
  QString collection;
  if (!recipient.isEmpty()) collection = core::GetSprachText(QStringLiteral("Msg106Empfang")) + kLineBreak + recipient.text();
  if (!debtor.isEmpty()) {
    // The blank line between the groups is added only when both have gaps.
    if (!collection.isEmpty()) collection += kLineBreak;
    collection += core::GetSprachText(QStringLiteral("Msg106Schuldner")) + kLineBreak + debtor.text();
  }
  if (blank(collection)) return {};
  // Sheets are numbered from 0 in the group and from 1 in the message: "03" at positions 1 and 2
  // becomes sheet 4. Characters that are no number convert to 0 and give sheet 1.
  const int sheet = group.mid(1, 2).toInt() + 1;
  const QString name = formName + QLatin1Char(' ') + core::GetSprachText(QStringLiteral("Blatt")) + QLatin1Char(' ') +
                       QString::number(sheet);
  return heading(name) + kLineBreak + kLineBreak + collection;
}

}  // namespace

QString MissingEntriesForm103(std::int16_t form) {
  if (form == 0) load(QStringLiteral("VSA VS"), QStringLiteral("ABC-"));
  else if (form == 1) load(QStringLiteral("PGA PG"), QStringLiteral("ABC-"));
  // An amount other than 0 in N(0,10) makes two dates and the question compulsory; without it
  // those three lines cannot appear.
  const bool distribution = core::amountOf(N(kA, 10)) != core::Currency();
  Lines lines;
  // The question counts as answered when either A(0,40) or A(0,41) is filled. The last line of the
  // chain applies only if A(0,41) holds exactly "ü", and then asks for N(1,8).
  lines.add(noNumber(A(kA, 8)), "Msg103Dossier")
      .add(blank(master("NameSt")), "Msg103Name")
      .add(blank(master("PLZ")), "Msg103PLZ")
      .add(blank(master("Ort")), "Msg103Ort")
      .add(blank(A(kA, 12)), "Msg103EndeGJahr")
      .add(distribution && blank(A(kA, 13)), "Msg103DatumVersammlung")
      .add(distribution && blank(A(kA, 14)), "Msg103DatumLeistung")
      .add(distribution && blank(A(kA, 40)) && blank(A(kA, 41)), "Msg103Frage")
      .add(blank(A(kA, 38)), "Msg103DatumDruck")
      .add(A(kA, 41) == QStringLiteral("\u00fc") && blank(N(kB, 8)), "Msg103Aufstellung");
  return note(form == 0 ? QStringLiteral("103") : QStringLiteral("110"), lines);
}

QString MissingEntriesForm106(const QString& group) {
  load(group + QStringLiteral(" VT"), QStringLiteral("A---"));
  Lines recipient;
  // The recipient's number stands in A(0,23), away from the address in A(0,0) to A(0,3). One of
  // A(0,9) and A(0,10) is enough to answer the question.
  recipient.add(noNumber(A(kA, 23)), "Msg103Dossier")
      .add(blank(A(kA, 0)), "Msg103Name")
      .add(blank(A(kA, 1)), "Msg103Adresse")
      .add(blank(A(kA, 2)), "Msg103Ort")
      .add(blank(A(kA, 3)), "Msg103Sitz")
      .add(blank(N(kA, 2)), "Msg103Beteiligung")
      .add(blank(A(kA, 9)) && blank(A(kA, 10)), "Msg106Frage")
      .add(blank(A(kA, 21)), "Msg103DatumDruck");
  Lines debtor;
  // Uses the same message keys as the recipient for number, name and address; only the group
  // heading tells the reader whose entry is missing.
  debtor.add(noNumber(A(kA, 24)), "Msg103Dossier")
      .add(blank(A(kA, 16)), "Msg103Name")
      .add(blank(A(kA, 17)), "Msg103Adresse")
      .add(blank(A(kA, 18)), "Msg103Ort")
      .add(blank(A(kA, 19)), "Msg103Sitz")
      .add(blank(A(kA, 20)), "Msg106Ertragsfälligkeit")
      .add(blank(N(kA, 4)), "Msg106Dividende");
  return sheetNote(QStringLiteral("106"), group, recipient, debtor);
}

QString MissingEntriesForm108(const QString& group) {
  load(group + QStringLiteral(" M8"), QStringLiteral("A---"));
  Lines recipient;
  // The fields lie elsewhere than on form 106, although most messages are the same, so indexes
  // cannot be carried over from one check to the other.
  recipient.add(noNumber(A(kA, 0)), "Msg103Dossier")
      .add(blank(A(kA, 1)), "Msg108Bewilligungsnummer")
      .add(blank(A(kA, 3)), "Msg103Name")
      .add(blank(A(kA, 4)), "Msg103Adresse")
      .add(blank(A(kA, 5)), "Msg103Ort")
      .add(blank(A(kA, 6)), "Msg103Sitz")
      .add(blank(A(kA, 9)), "Msg108Staat")
      .add(blank(N(kA, 1)), "Msg103Beteiligung");
  Lines debtor;
  debtor.add(noNumber(A(kA, 12)), "Msg103Dossier")
      .add(blank(A(kA, 13)), "Msg103Name")
      .add(blank(A(kA, 14)), "Msg103Adresse")
      .add(blank(A(kA, 15)), "Msg103Ort")
      .add(blank(A(kA, 16)), "Msg103Sitz")
      .add(blank(A(kA, 19)), "Msg106Ertragsfälligkeit")
      .add(blank(N(kA, 2)), "Msg106Dividende");
  return sheetNote(QStringLiteral("108"), group, recipient, debtor);
}

QString MissingEntriesForm7() {
  load(QStringLiteral("EPA EP"), QStringLiteral("A---"));
  Lines lines;
  // The last three checks look at pairs: an amount in N(0,11) demands N(0,10), and N(0,13) demands
  // N(0,12). If both of a pair are blank nothing is reported, and gaps in both pairs still give a
  // single line.
  lines.add(noNumber(A(kA, 24)), "Msg103Dossier")
      .add(blank(master("NameSt")), "Msg103Name")
      .add(blank(master("PLZ")), "Msg103PLZ")
      .add(blank(master("Ort")), "Msg103Ort")
      .add(blank(A(kA, 8)), "Msg103BeginnGJahr")
      .add(blank(A(kA, 9)), "Msg103EndeGJahr")
      .add(!blank(N(kA, 0)) && blank(N(kA, 16)), "Msg007Emissionabgabe")
      .add((!blank(N(kA, 11)) && blank(N(kA, 10))) || (!blank(N(kA, 13)) && blank(N(kA, 12))), "Msg00VerzinsteKapital")
      .add(!blank(N(kA, 14)) && blank(A(kA, 11)), "Msg007DatumLeistung");
  return note(QStringLiteral("7"), lines);
}

QString MissingEntriesForm826() {
  load(QStringLiteral("ZIA ZI"), QStringLiteral("A---"));
  Lines lines;
  // No field depends on another here; each blank one gives its own line.
  lines.add(blank(N(kA, 0)), "Msg25Jahr")
      .add(blank(A(kA, 0)), "Msg25Adresse")
      .add(blank(A(kA, 10)), "Msg25Bank")
      .add(blank(A(kA, 11)), "Msg25Bic")
      .add(blank(A(kA, 12)), "Msg25KontoNUmmer")
      .add(blank(A(kA, 13)), "Msg25Begünstigter")
      .add(blank(A(kA, 14)), "Msg25PLZOrt");
  return note(QStringLiteral("826"), lines);
}

QString MissingEntriesForm25() {
  load(QStringLiteral("RVA RV"), QStringLiteral("AB--"));
  Lines lines;
  // Either A(0,60) or A(0,61) satisfies the bank check, so its line appears only when both are
  // blank.
  lines.add(blank(N(kA, 0)), "Msg25Jahr")
      .add(blank(A(kA, 0)), "Msg25Adresse")
      .add(blank(A(kA, 60)) && blank(A(kA, 61)), "Msg25Bank")
      .add(blank(A(kA, 79)), "Msg25KontoNUmmer")
      .add(blank(A(kA, 62)), "Msg25Begünstigter")
      .add(blank(A(kA, 63)), "Msg25PLZOrt");
  return note(QStringLiteral("25"), lines);
}

}  // namespace federal
