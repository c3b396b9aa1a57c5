#include "tests/printing/DruckMitFormFixture.h"

#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "schedules/ScheduleState.h"

#include <QFile>

namespace printing_tests {

void DruckMitFormFixture::SetUp() {
  PrintRunFixture::SetUp();
  QFile::remove(dir() + QStringLiteral("SprachWahl.xml"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml")));
  core::resetSprachTexts();
  core::Projekt& p = core::gProjekt();
  p.Sprachwahl = 1;
  p.Kapital = true;
  core::gFelder().Add(QStringLiteral("PLZ"), QStringLiteral("1299"));
  core::gFelder().Add(QStringLiteral("Ort"), QStringLiteral("Valmont"));
  core::gFelder().Add(QStringLiteral("UploadDatum"), QString());
  core::gFelder().Add(QStringLiteral("Erledigt"), QString());
  addPage(QStringLiteral("BCA BCA"), QStringLiteral("A---"));
  for (const char* page : {"A", "B", "C", "D"}) addPage(QStringLiteral("GHS GH") + QLatin1String(page), QStringLiteral("ABCD"));
  for (const char* page : {"A", "B", "C"}) addPage(QStringLiteral("TRL TR") + QLatin1String(page), QStringLiteral("ABC-"));
  addPage(QStringLiteral("WJV WJA"), QStringLiteral("A---"));
  for (const char* page : {"A", "B"}) addPage(QStringLiteral("EAL EA") + QLatin1String(page), QStringLiteral("AB--"));
  addPage(QStringLiteral("VSA VSA"), QStringLiteral("A---"));
  addPage(QStringLiteral("QEA QEA"), QStringLiteral("A---"));
}

void DruckMitFormFixture::TearDown() {
  schedules::resetScheduleState();
  core::resetSprachTexts();
  PrintRunFixture::TearDown();
}

void DruckMitFormFixture::setOption(const QString& name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, name, value);
}

QString DruckMitFormFixture::option(const QString& name) const {
  return core::ReadRegValue(core::regKeys().gRegKeyRoot, name, QStringLiteral("<none>"));
}

QStringList DruckMitFormFixture::marks(printing::DruckMitFormModel& model) const {
  QStringList rows;
  for (const auto& row : model.table().Cells) {
    QString text;
    const QString letters = printing::CellText(row[printing::kPageLetters]);
    for (int j = 0; j < 4; ++j) {
      const bool exists = j < letters.size() && letters[j] != QLatin1Char('-');
      if (printing::CellMarked(row[static_cast<std::size_t>(printing::kMark1 + j)])) text += QChar(u'A' + j);
      else text += exists ? QLatin1Char('.') : QLatin1Char('-');
    }
    rows << printing::CellText(row[printing::kGroup]) + QLatin1Char(' ') + text;
  }
  return rows;
}

int DruckMitFormFixture::rowOf(printing::DruckMitFormModel& model, const QString& group) const {
  for (int r = 0; r < model.table().RowCount; ++r)
    if (printing::CellText(model.table().Cells[static_cast<std::size_t>(r)][printing::kGroup]) == group) return r;
  return -1;
}

QString DruckMitFormFixture::cell(printing::DruckMitFormModel& model, int row, int column) const {
  return printing::CellText(model.table().Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)));
}

}  // namespace printing_tests
