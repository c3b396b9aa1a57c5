// The letter placeholders in French and Italian: the producers fill them as the German ones,
// and the German names stay valid in every template.
#include "clients/Vertreter.h"
#include "core/Felder.h"
#include "office/FristPlatzhalter.h"
#include "office/LetterPlaceholders.h"
#include "office/PlaceholderCatalogue.h"
#include "office/PlaceholderNames.h"
#include "tests/office/FristenFixture.h"

#include <QSet>

#include <functional>

namespace office_tests {
namespace {

// Fills one letter per language through five producers, one for each kind of letter or list, and
// compares the French and Italian results with the German one as whole strings. A producer changes
// the template text in place, so what it leaves in the string is the finished letter. The fixture
// adds a client link and the representative's name and VAT number to the deadlines data, so these
// placeholders have values to show. The second test leaves the producers aside and checks the name
// translation itself, there and back.
class PlaceholderLanguages : public FristenFixture {
 protected:
  void SetUp() override {
    FristenFixture::SetUp();
    must(kundeDb().execute(QStringLiteral("UPDATE A_SteuerPflV SET MandatID = 2 WHERE SteuerPfVlID = 12")));
    clients::InitVertreterFelder();
    // The invoice case expects this name where its template holds [VerName].
    clients::gVertreterFelder().Item(QStringLiteral("VName")).Wert = QStringLiteral("Fiduciaire Lac");
    clients::gVertreterFelder().Item(QStringLiteral("MWSTNr")).Wert = QStringLiteral("CHE-1 TVA");
  }
};

using Producer = std::function<void(QString&)>;

TEST_F(PlaceholderLanguages, FrenchAndItalianTemplatesFillTheValuesOfTheGermanOne) {
  const Producer deadline = [](QString& text) {
    // The columns to read are worked out from the template text, so a French or Italian name must
    // be understood here as well as when the text is filled. The rows are read before the text
    // changes.
    const auto zeilen = office::LeseFristBriefZeilen(kCompany, 0, office::FristBriefSpaltenFuer({text}));
    office::FristBriefPlatzhalter(text, office::PlatzhalterZiel::Rtf, zeilen,
                                  {QStringLiteral("2014"), QStringLiteral("15.03.2015"), QStringLiteral("30.11.2015")});
  };
  const Producer invoice = [](QString& text) {
    office::FillLetterPlaceholders(text, kCompany, office::InvoiceSteps(QStringLiteral("31.03.2015"), QStringLiteral("107")));
  };
  const Producer receipt = [](QString& text) {
    office::EmpfangsBriefPlatzhalter(text, office::LeseFristBriefZeilen(kCompany, 0, office::FristBriefSpaltenFuer({text})));
  };
  const Producer dueList = [](QString& text) {
    const auto zeilen = office::LeseFristBriefZeilen(kCompany, 2, office::FristBriefSpaltenFuer({text}));
    office::FaelligListePlatzhalter(text, office::PlatzhalterZiel::Liste, zeilen);
  };
  const Producer missing = [](QString& text) {
    office::FillLetterPlaceholders(text, kCompany, office::MissingDocumentsSteps(QStringLiteral("Bilan"), QStringLiteral("15.03.2015")));
  };
  // The three templates of a case hold the same placeholders in the same order with the same
  // separators; otherwise the whole-string comparison would fail for reasons other than the names.
  const struct {
    const char* producer;
    Producer fill;
    const char* de;
    const char* fr;
    const char* it;
    const char* expected;  // in the German letter, where a value must show
  } cases[] = {
      {"deadline letter", deadline,
       "[NameSt], [Strasse], [PLZ] [Ort]|[SachbName]|[MandatName]|[FristName]|[Eingereicht]|[AntragBis]|[SteTypName]|[MWSTNr]",
       "[Nom], [Rue], [NPA] [Lieu]|[CollabNom]|[RespNom]|[AutLieu]|[DeposeLe]|[DemandeJusquau]|[TypeDeclaration]|[NoTVA]",
       "[Nome], [Via], [NPA] [Localita]|[CollabCognome]|[RespCognome]|[AutLocalita]|[InoltratoIl]|[RichiestoFino]|[TipoDichiarazione]|[NumIVA]",
       "Marc Verrier"},
      // Any letter case, and German names beside the template language's.
      {"invoice", invoice, "[NameSt]|[KurzBez]|[SachbName]|[MandatName]|[VerName]|[Versanddatum]|[FakturaNr]|[Ort]",
       "[nom]|[ABREGE]|[CollabNom]|[MandatName]|[RepNom]|[DateEnvoi]|[NoFacture]|[Ort]",
       "[Nome]|[Sigla]|[SachbName]|[RespCognome]|[RapNome]|[DataInvio]|[NumFattura]|[localita]", "Fiduciaire Lac|31.03.2015|107"},
      {"receipt letter", receipt, "[NameSt] [VornameSt]|[SteTypName]|[SachbName]|[MandatName]|[VerName]",
       "[Nom] [Prenom]|[TypeDeclaration]|[CollabNom]|[RespNom]|[RepNom]",
       "[Nome] [NomeProprio]|[TipoDichiarazione]|[CollabCognome]|[RespCognome]|[RapNome]", "Claire Ravanel"},
      {"due list", dueList, "[Steuerperiode]|[Eingereicht]|[AntragBis]|[Bewilligt]|[Fristdatum]|[NameSt]",
       "[PeriodeFiscale]|[DeposeLe]|[DemandeJusquau]|[AccordeJusquau]|[ADeposerLe]|[Nom]",
       "[PeriodoFiscale]|[InoltratoIl]|[RichiestoFino]|[ConcessoFino]|[DaInoltrareIl]|[Nome]", "2014|15.02.2015|30.09.2015"},
      {"missing documents", missing, "[Steuerjahr] [Fehlende Unterlagen] [Versanddatum]",
       "[AnneeFiscale] [DocumentsManquants] [DateEnvoi]", "[AnnoFiscale] [DocumentiMancanti] [DataInvio]",
       "2014 Bilan 15.03.2015"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.producer);
    QString german = QString::fromLatin1(c.de);
    c.fill(german);
    // Letters that all came out blank would still equal one another, so the German one must first
    // show a known value. It often spans several placeholders: "Fiduciaire Lac|31.03.2015|107"
    // also fixes their order.
    EXPECT_TRUE(german.contains(QLatin1String(c.expected))) << german.toStdString();
    // A placeholder that no step fills keeps its bracket. Equality with this text then carries the
    // check over to the other two languages.
    EXPECT_FALSE(german.contains(QLatin1Char('['))) << german.toStdString();
    for (const char* other : {c.fr, c.it}) {
      QString letter = QString::fromLatin1(other);
      c.fill(letter);
      EXPECT_EQ(letter, german) << other;
    }
  }
}

TEST_F(PlaceholderLanguages, EachNameStandsForOnePlaceholderInEveryLanguage) {
  // The German names the letters offer; a French or Italian name must lead back to its own
  // and never be another German name or a client column, which the letters fill by name.
  QSet<QString> german;
  // Names that several modes offer fall together in the set. Lower case is the common form for the
  // comparisons below.
  for (std::int16_t mode = 0; mode <= 11; ++mode)
    for (const office::PlaceholderEntry& e : office::PlaceholderCatalogue(mode))
      if (e.level == 1) german.insert(e.placeholder.toLower());
  QSet<QString> columns;
  for (const char* table : {"A_SteuerPfl", "A_SteuerPflV"})
    for (const platform::ColumnDef& column : must(kundeDb().tableDef(QLatin1String(table))).columns)
      columns.insert(QLatin1Char('[') + column.name.toLower() + QLatin1Char(']'));
  for (std::int16_t language : {2, 3}) {
    SCOPED_TRACE(language);
    QSet<QString> seen;
    for (const QString& name : german) {
      const QString translated = office::PlaceholderName(name, language);
      // Two German names sharing one translation could not both be led back.
      EXPECT_FALSE(seen.contains(translated.toLower())) << translated.toStdString();
      seen.insert(translated.toLower());
      // The way back works in place, so it gets a copy and the translation stays at hand for the
      // checks below.
      QString back = translated;
      office::PlaceholdersToGerman(back);
      EXPECT_EQ(back.toLower(), name) << translated.toStdString();
      // A name that is the same in this language is in the German set by definition and would fail
      // the next check. The rules below concern names that really differ.
      if (translated.toLower() == name) continue;
      EXPECT_FALSE(german.contains(translated.toLower())) << translated.toStdString();
      EXPECT_FALSE(columns.contains(translated.toLower())) << translated.toStdString();
      // German names may hold a blank, as [Fehlende Unterlagen] does; their translations are
      // written as one word, as [DocumentsManquants].
      EXPECT_FALSE(translated.contains(QLatin1Char(' '))) << translated.toStdString();
    }
  }
}

}  // namespace
}  // namespace office_tests
