// The placeholders the picker offers per editor mode, and the filling of the invoice and the
// missing-documents letter.
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "core/Scrambler.h"
#include "core/Texts.h"
#include "office/LetterPlaceholders.h"
#include "office/PlaceholderCatalogue.h"
#include "tests/office/FristenFixture.h"

namespace office_tests {
namespace {

using office::PlaceholderEntry;

// The Vertreter fields are global, so they are set up only if an earlier test has not done so, and
// VName is then given a known value that the letters can be compared with.
class LetterPlaceholders : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    if (!clients::gVertreterFelder().Contains(QStringLiteral("VName"))) clients::InitVertreterFelder();
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Lac");
  }
  static QStringList headings(const std::vector<PlaceholderEntry>& rows) {
    QStringList list;
    for (const PlaceholderEntry& r : rows)
      if (r.level == 0) list << r.label;
    return list;
  }
  // The placeholders of the group with the heading, in order.
  static QStringList group(const std::vector<PlaceholderEntry>& rows, const QString& heading) {
    QStringList list;
    bool in = false;
    for (const PlaceholderEntry& r : rows) {
      // Each heading sets the flag anew, so collecting stops at the next heading and rows before
      // the first one are left out.
      if (r.level == 0) in = r.label == heading;
      else if (in) list << r.placeholder;
    }
    return list;
  }
};

// Mode 10 alone offers the Faktura group and mode 2 alone the missing documents. The order of the
// groups is checked too, since the lists are compared as a whole.
TEST_F(LetterPlaceholders, TheGroupsOfEachMode) {
  const QString vertreter = text("Vertreter"), behoerde = text("Behörde"), fristen = text("Fristen"),
                erklaerung = text("Steuererklärung"), sachb = text("Sachbearbeiter"), mandat = text("Mandatsleiter"),
                pfl = text("Steuerpfl"), kontakt = text("Kontaktadresse"), fehlend = text("Fehlende Unterlagen");
  const struct {
    std::int16_t mode;
    QStringList groups;
  } cases[] = {
      {10, {vertreter, behoerde, fristen, erklaerung, sachb, mandat, pfl, kontakt, QStringLiteral("Faktura")}},
      {2, {vertreter, erklaerung, sachb, mandat, pfl, kontakt, fehlend}},
      {3, {vertreter, erklaerung, sachb, mandat, pfl, kontakt}},
      {0, {vertreter, behoerde, fristen, erklaerung, sachb, mandat, pfl, kontakt}},
      {11, {vertreter, behoerde, fristen, pfl, kontakt}},
      {4, {vertreter, pfl, kontakt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(headings(office::PlaceholderCatalogue(c.mode)), c.groups);
  }
  // The dispatch date has no fixed home: mode 3 has it at the end of the Vertreter group, while
  // modes 10 and 2 carry it in their own last group.
  EXPECT_EQ(group(office::PlaceholderCatalogue(3), vertreter).back(), "[Versanddatum]");
  EXPECT_EQ(group(office::PlaceholderCatalogue(2), vertreter).back(), "[MandNr]");
  EXPECT_EQ(group(office::PlaceholderCatalogue(10), QStringLiteral("Faktura")), (QStringList{"[Versanddatum]", "[FakturaNr]"}));
  EXPECT_EQ(group(office::PlaceholderCatalogue(2), fehlend), (QStringList{"[Fehlende Unterlagen]", "[Versanddatum]"}));
  // Mode 6 offers four more placeholders for the taxpayer than mode 7, and they stand at the end
  // of the group.
  const QStringList six = group(office::PlaceholderCatalogue(6), pfl);
  EXPECT_EQ(six.size(), group(office::PlaceholderCatalogue(7), pfl).size() + 4);
  EXPECT_EQ(six.mid(six.size() - 4), (QStringList{"[Inaktiv]", "[NebenDomizil]", "[Laufkunde]", "[Vollmacht]"}));
}

TEST_F(LetterPlaceholders, TheCaseNumberIsTheDeclarationCodeInGeneva) {
  // Builds the catalogue again on every call, so a change of canton shows in the next label.
  const auto label = [] {
    for (const PlaceholderEntry& r : office::PlaceholderCatalogue(2))
      if (r.placeholder == QLatin1String("[LaufNr]")) return r.label;
    return QString();
  };
  EXPECT_EQ(label(), QString::fromUtf8("Code déclaration"));
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  EXPECT_EQ(label(), text("Fallnummer"));
  // The project is global, so the canton goes back to GE for whatever runs afterwards. The checks
  // above are EXPECT ones, which do not leave the test early, so this line is reached even when
  // they fail.
  core::gProjekt().setKanton(QStringLiteral("GE"));
}

TEST_F(LetterPlaceholders, TheReturnsValuesFillTheLetterEscapedAndInAnyCase) {
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = 2, Postfach = NULL WHERE SteuerPfVlID = 12")));
  // NameSt is stored scrambled, so the test must write it through fnEnDeCr for the filling to read
  // it back.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPfl SET NameSt = ? WHERE SteuerPflID = 1"),
                         {core::fnEnDeCr(QString::fromUtf8("Müller {AG}"))}));
  // [NAMEST] tests the match regardless of case, and its value tests the RTF escaping of umlaut
  // and braces. The x after [Postfach] shows that an empty value removes only the placeholder when
  // text follows directly. [Unbekannt] has no value at all and stands at the end, so it takes the
  // bar before it along.
  const QString tpl = QStringLiteral(
      "{\\rtf1 [NAMEST]|[SachbName]|[MandatName]|[Postfach]x|[Kommentar]|[VerName]|[Versanddatum]|[FakturaNr]|[Unbekannt]}");
  QString invoice = tpl;
  office::FillLetterPlaceholders(invoice, kCompany, office::InvoiceSteps(QStringLiteral("31.03.2015"), QStringLiteral("107")));
  // A placeholder without a value prints nothing, the separator before it at the end with it.
  EXPECT_EQ(invoice, QStringLiteral("{\\rtf1 M\\'fcller \\{AG\\}|Marc Verrier|Claire Ravanel|x|erste Zeile|Fiduciaire "
                                    "Lac|31.03.2015|107}"));

  // None of the three gets a value for this return, so the blanks between them must go as well and
  // nothing remains.
  QString orphan = QStringLiteral("[SachbName] [Steuerjahr] [SteTypName]");
  office::FillLetterPlaceholders(orphan, kNoCaseWorker, office::InvoiceSteps({}, {}));
  EXPECT_EQ(orphan, QString());
}

TEST_F(LetterPlaceholders, EmptyPlaceholdersLeaveNoDanglingSeparators) {
  // Return 12 has a case worker but no telephone, e-mail or post-office box of its own.
  must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET Postfach = NULL, Kommentar = NULL WHERE SteuerPfVlID = 12")));
  // Sets the Vertreter fields up afresh, which leaves the telephone, e-mail, place and address
  // placeholders below without a value.
  clients::InitVertreterFelder();
  // A separator goes only with an empty neighbour: "[VerOrt], le" loses its comma and starts at
  // "le", and "[NameSt] [Postfach], [PLZ]" keeps the comma between name and postcode. Parentheses
  // around an empty value vanish with it. The full stop after "parvenus" belongs to the sentence
  // and stays, only the blank after it goes. The RTF groups and paragraph marks around the text
  // must come through unchanged.
  const struct {
    const char* line;
    const char* printed;
  } cases[] = {
      {"\\pard\\ql {\\f0 [SachbName], [VerTel], [VerEmail]}\\par", "\\pard\\ql {\\f0 Marc Verrier}\\par"},
      {"\\pard\\qr {\\f0 [VerOrt], le [Versanddatum]}\\par", "\\pard\\qr {\\f0 le 31.03.2015}\\par"},
      {"\\pard {\\f0 [VerAdresse] [VerHausNr]}\\par", "\\pard {\\f0 }\\par"},
      {"\\pard {\\f0 [NameSt] [Postfach], [PLZ]}\\par", "\\pard {\\f0 Alpha SA, 1204}\\par"},
      {"\\pard {\\f0 [SachbName] ([VerTel])}\\par", "\\pard {\\f0 Marc Verrier}\\par"},
      {"\\pard {\\f0 pas encore parvenus. [Bemerkung]}\\par", "\\pard {\\f0 pas encore parvenus.}\\par"},
      {"\\pard {\\f0 [Kommentar] - [Postfach]}\\par", "\\pard {\\f0 }\\par"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    QString letter = QString::fromLatin1(c.line);
    office::FillLetterPlaceholders(letter, kCompany, office::InvoiceSteps(QStringLiteral("31.03.2015"), QStringLiteral("7")));
    EXPECT_EQ(letter, QString::fromLatin1(c.printed));
  }
}

// The list is inserted as RTF, so its braces and \par stay as they are, whereas the type name from
// the database is escaped and its accents become \'e9. Filling the date before the list would
// leave [Versanddatum] inside the list without its 15.03.2015.
TEST_F(LetterPlaceholders, TheMissingDocumentsLetterAddsYearTypeAndList) {
  QString letter = QStringLiteral("{\\rtf1 [Steuerjahr] [SteTypName]\\par [Fehlende Unterlagen]\\par [VerName]}");
  // The list goes in before the dispatch date, so that a date placeholder in it is filled too.
  office::FillLetterPlaceholders(letter, kCompany,
                                 office::MissingDocumentsSteps(QStringLiteral("Bilan{\\par }Relevé [Versanddatum]"),
                                                               QStringLiteral("15.03.2015")));
  EXPECT_EQ(letter, QString::fromUtf8("{\\rtf1 2014 Soci\\'e9t\\'e9s 2014\\par Bilan{\\par }Relevé 15.03.2015\\par Fiduciaire Lac}"));
}

}  // namespace
}  // namespace office_tests
