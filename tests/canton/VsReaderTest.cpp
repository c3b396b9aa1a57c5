// The Valais reader on the stored pages of a return: the values a stored page keeps (a blank state
// counting as empty except on the loss tables' page D), the print place and date, and the forms
// left to the federal reader.
// The print place and date of the shared kind are checked over the table of builds
// (EveryBuildReaderPlacesTest.cpp), with the forms each build leaves to the federal reader.
// The states each form starts with, a stored "0" and the readers on the loaded arrays are
// checked over the table of builds (EveryBuildReaderStatesTest.cpp).
#include "ReaderPagesFixture.h"

#include "canton/vs/VsCantonLayer.h"
#include "core/Projekt.h"
#include "core/FormRows.h"
#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "tests/canton/RecordItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace canton_testing::page_rows;

class VsReader : public canton_testing::ReaderPagesFixture<canton::vs::VsCantonLayer> {
 protected:
  VsReader() : ReaderPagesFixture("VS") {}
};

// A state the user switched off stays off; a blank state counts as empty, except on page D
// where only the empty text does.
TEST_F(VsReader, AStoredValueStaysAndABlankOnPageDStays) {
  main().clear();
  main().VD(kB, 26) = QStringLiteral("0");
  main().VD(kD, 2) = QStringLiteral("0");
  main().VD(kD, 5) = QStringLiteral(" ");
  main().VD(kC, 12) = QStringLiteral("  ");
  save("GH", "GHS", "ABCD");
  main().clear();
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VD(kB, 26), "0");
  EXPECT_EQ(main().VD(kD, 2), "0");
  EXPECT_EQ(main().VD(kB, 25), "1");
  // Read again on the loaded arrays, as the page window does.
  main().VD(kD, 5) = QStringLiteral(" ");
  main().VD(kC, 12) = QStringLiteral("  ");
  core::cantonLayer().LesenHauptformular();
  EXPECT_EQ(main().VD(kD, 5), " ");
  EXPECT_EQ(main().VD(kC, 12), "1");
}

// A stored page whose value string ends early reads its missing fields as empty; the reader
// then switches its states on as for a new form.
TEST_F(VsReader, AStoredValueStringWithTooFewFieldsReadsAsEmptyFields) {
  form().clear();
  form().VA(kA, 0) = QStringLiteral("Sion");
  form().VN(kA, 34) = QStringLiteral("600000");
  save("SA", "SAA", "A---");
  const QString plain = core::ReadRecForm(QStringLiteral("A"), QStringLiteral("SAA"), QStringLiteral("FORMULARE")).value();
  const QChar sep(0xFF);
  const QString shortened = plain.section(sep, 0, 1) + sep;
  std::int32_t returnId = 0;
  ASSERT_FALSE(core::SaveRecForm(QStringLiteral("A"), QStringLiteral("FORMULARE"), core::fnEnDeCr(shortened),
                                 QStringLiteral("SAA"), returnId));
  form().clear();
  form().VN(kA, 34) = QStringLiteral("left over");
  read("SAA SA", "A---");
  EXPECT_EQ(form().VN(kA, 34), QString());
  EXPECT_EQ(form().VN(kA, 115), QString());
  for (int flag = 0; flag <= 9; ++flag) EXPECT_EQ(form().VD(kA, flag), "1") << flag;
  EXPECT_TRUE(federal->calls.isEmpty());
}

// A French-speaking user's place line reads "le" before the date (the fields of every build
// are checked over the table of builds).
TEST_F(VsReader, AFrenchSpeakingUsersPlaceLineReadsLeBeforeTheDate) {
  core::Projekt& p = core::gProjekt();
  p.DruckOrt = QStringLiteral("Sion");
  p.DruckDate = QStringLiteral("15.04.2015");
  p.FD = true;
  p.Sprachwahl = 2;
  read("GHS GH", "ABCD");
  EXPECT_EQ(main().VA(kD, 7), "Sion, le 15.04.2015");
}

}  // namespace
