/*
 * Imports small client files and checks what the importer derives from them rather than copies:
 * sex and birth date from the AHV number, and the address lines from surnames, first names, sex,
 * civil status, canton and language. Most tests build an index line and one STNUP line through
 * importClient, run the import, then read the stored columns and the log back. Database and log
 * carry over from one import to the next within a test, so the table-driven tests empty both
 * before each case, while others import twice on purpose.
 */
#include "tests/import/ImportFixture.h"

namespace import_tests {
namespace {

class AddressAndAhvTest : public ImportFixture {
 protected:
  // One client: index line with the canton, then STNUP with the values by number.
  void importClient(const char* canton, std::initializer_list<std::pair<int, const char*>> stnup) {
    // A value's number is its position in the line, so gaps are filled with empty strings: {14,
    // "Muster"} alone yields 13 empty values and then the name.
    QStringList values;
    for (const auto& [n, v] : stnup) {
      while (values.size() < n) values << QString();
      values[n - 1] = QString::fromUtf8(v);
    }
    import(QStringLiteral("Index Mandanten\n2003\t") + indexLine({{3, "Muster"}, {9, canton}}) +
           QStringLiteral("\nEnde Index Mandanten\nBeginn Mandant\n") + table(QStringLiteral("STNUP"), values));
  }
};

// The second group is the year. In the third, the first digit gives sex and quarter (1 to 4 male,
// 5 to 8 female), the other two the day within the quarter at 31 days a month. So 345 is male,
// third quarter, 45 - 31 = 14 in its second month: 14 August. 031 names no quarter, hence no date,
// yet still sets the sex.
TEST_F(AddressAndAhvTest, ClientAhvNumberSetsSexAndBirthDate) {
  const struct {
    const char* number;
    int sex;
    const char* birth;  // nullptr: not stored, logged
  } cases[] = {{"756.61.345.111", 6, "14.08.1961"},
               {"756.61.545.111", 7, "14.02.1961"},
               {"756.61.493.111", 6, "31.12.1961"},
               {"756.61.731.111", 7, "31.07.1961"},
               {"756.61.031.111", 6, nullptr}};
  for (const auto& c : cases) {
    log_.clear();
    // Returns refer to their client, so they are deleted first. With both tables empty the next
    // client is number 1 again, as the expected log lines require.
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    importClient("ZH", {{1, c.number}});
    EXPECT_EQ(clientText(1, "AHVNrSt"), QString::fromUtf8(c.number));
    EXPECT_EQ(clientValue(1, "GeschlechtID").toInt(), c.sex) << c.number;
    EXPECT_EQ(logWith(QStringLiteral("Geschlecht")),
              QStringList{QStringLiteral("Datenimport zu Mandant 1 / Geschlecht: ") +
                          (c.sex == 7 ? QStringLiteral("Frau") : QStringLiteral("Mann"))});
    if (c.birth) {
      EXPECT_EQ(clientText(1, "GeburtsDSt"), QString::fromUtf8(c.birth)) << c.number;
      EXPECT_EQ(logWith(QStringLiteral("Geburtsdatum")),
                QStringList{QStringLiteral("Datenimport zu Mandant 1 / Geburtsdatum: ") + QString::fromUtf8(c.birth)});
    } else {
      EXPECT_TRUE(clientValue(1, "GeburtsDSt").isNull());
      EXPECT_EQ(logWith(QStringLiteral("Geburtsdatum nicht gespeichert")).size(), 1);
    }
  }
}

// Without a third group there is nothing to derive sex or birth date from, so the number is stored
// as it is and the sex keeps its start value 7. The partner's full number gives a birth date but
// no sex.
TEST_F(AddressAndAhvTest, TwoGroupsAreStoredAloneAndThePartnerHasNoSex) {
  importClient("ZH", {{1, "756.61"}, {2, "756.62.345.111"}});
  EXPECT_EQ(clientText(1, "AHVNrSt"), QStringLiteral("756.61"));
  EXPECT_EQ(clientValue(1, "GeschlechtID").toInt(), 7) << "as created";
  EXPECT_TRUE(clientValue(1, "GeburtsDSt").isNull());
  EXPECT_EQ(returnText(1, "AHVNrEG"), QStringLiteral("756.62.345.111"));
  EXPECT_EQ(returnText(1, "GeburtsDEG"), QStringLiteral("14.08.1962"));
  EXPECT_TRUE(logWith(QStringLiteral("Geschlecht")).isEmpty());
  EXPECT_EQ(logWith(QStringLiteral("AHV")), (QStringList{QStringLiteral("Datenimport zu Mandant 1 / AHV Nummer: 756.61"),
                                                         QStringLiteral("Datenimport zu Mandant 1 / AHV Nummer Partner: 756.62.345.111")}));
  EXPECT_EQ(logWith(QStringLiteral("Geburtsdatum")),
            QStringList{QStringLiteral("Datenimport zu Mandant 1 / Geburtsdatum Partner: 14.08.1962")});
}

// Values 14 and 15 are the surnames, 26 and 27 the first names. The address lines are joined when
// a first name arrives, so the surname must have been read before it.
TEST_F(AddressAndAhvTest, AddressLinesTwoAndThreeUseTheRememberedSurnames) {
  importClient("ZH", {{14, "Muster"}, {15, "Beispiel"}, {26, "Hans"}, {27, "Anna"}});
  EXPECT_EQ(returnText(1, "Adr2"), QStringLiteral("Muster Hans"));
  EXPECT_EQ(returnText(1, "Adr3"), QStringLiteral("Beispiel Anna"));
  EXPECT_EQ(returnText(1, "VornameEG"), QStringLiteral("Anna"));

  // A new block forgets the surnames.
  import(QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), QStringList(25) << QStringLiteral("Hans")) +
         table(QStringLiteral("STNUP"), QStringList(26) << QStringLiteral("Anna")));
  // Adr2 is rewritten even without a surname, from the first name alone, whereas Adr3 is written
  // only when the partner's surname is known.
  EXPECT_EQ(returnText(1, "Adr2"), QStringLiteral("Hans"));
  EXPECT_EQ(returnText(1, "Adr3"), QStringLiteral("Beispiel Anna")) << "no partner surname: Adr3 left";
}

TEST_F(AddressAndAhvTest, AnIndexLineWithoutSurnameDoesNotTakeThePreviousClients) {
  import(QStringLiteral("Index Mandanten\n") + indexLine({{3, "Muster"}, {4, "Hans"}}) + QLatin1Char('\n') +
         indexLine({{4, "Eva"}}) + QStringLiteral("\nEnde Index Mandanten\n"));
  EXPECT_EQ(returnText(1, "Adr2"), QStringLiteral("Muster Hans"));
  EXPECT_EQ(returnText(2, "Adr2"), QStringLiteral("Eva"));
}

// Civil status 1 gives the couple's line; otherwise the sex read from the AHV number decides, 345
// being male and 545 female. The stored line follows canton and language, and TI is Italian under
// both codes, but the log is German throughout.
TEST_F(AddressAndAhvTest, AddressLineOneByLanguageAndFlags) {
  const struct {
    const char* canton;
    const char* language;
    const char* ahv;
    const char* civil;
    const char* line;
    const char* log;
  } cases[] = {
      {"ZH", "0", "756.61.345.1", "1", "Herr und Frau", "Herr und Frau"},
      {"ZH", "0", "756.61.545.1", "0", "Frau", "Frau"},
      {"ZH", "0", "756.61.345.1", "3", "Herr", "Herr"},
      {"GE", "1", "756.61.345.1", "1", "Monsieur et Madame", "Herr und Frau"},
      {"GE", "1", "756.61.545.1", "2", "Madame", "Frau"},
      {"GE", "1", "756.61.345.1", "4", "Monsieur", "Herr"},
      {"TI", "1", "756.61.345.1", "1", "Signor e Signora", "Herr und Frau"},
      {"TI", "0", "756.61.545.1", "0", "Signora", "Frau"},
      {"TI", "0", "756.61.345.1", "0", "Signor", "Herr"},
      {"ZH", "0", "756.61.545.1", "9", "Frau", "Frau"},  // a code outside the table still sets the line
  };
  for (const auto& c : cases) {
    log_.clear();
    sql("DELETE FROM \"A_SteuerPflV\"");
    sql("DELETE FROM \"A_SteuerPfl\"");
    importClient(c.canton, {{1, c.ahv}, {38, c.language}, {39, c.civil}});
    EXPECT_EQ(returnText(1, "Adr1"), QString::fromUtf8(c.line)) << c.canton << c.civil;
    EXPECT_EQ(logWith(QStringLiteral("Adresszeile")),
              QStringList{QStringLiteral("Datenimport zu Mandant 1 / Adresszeile 1: ") + QString::fromUtf8(c.log)});
  }
}

TEST_F(AddressAndAhvTest, NoLanguageLeavesAddressLineOne) {
  // This import gives a language but no civil status. The next block gives civil status 1 as value
  // 39 but no language, and the earlier block's language does not count for it, so no address line
  // is written.
  importClient("BE", {{38, "0"}});
  import(QStringLiteral("Beginn Mandant\n") + table(QStringLiteral("STNUP"), QStringList(38) << QStringLiteral("1")));
  EXPECT_TRUE(returnValue(1, "Adr1").isNull());
  EXPECT_EQ(returnValue(1, "ZivilstandID").toInt(), 9);
  EXPECT_TRUE(logWith(QStringLiteral("Adresszeile")).isEmpty());
}

}  // namespace
}  // namespace import_tests
