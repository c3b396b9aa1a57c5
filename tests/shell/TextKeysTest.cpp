// Every text key of the start-up and of its dialogs is in the shipped language file.
#include "core/Projekt.h"
#include "core/Texts.h"
#include "tests/support/CoreFixture.h"

namespace {

class StartupTextKeysTest : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().Pfad = QStringLiteral(FISKARO_SOURCE_DIR "/data/");
  }
};

TEST_F(StartupTextKeysTest, AreInTheLanguageFileInEveryLanguage) {
  const QString keys[] = {
      QStringLiteral("Wählen Sie bitte den Datenbankpfad aus."),
      QStringLiteral("Verzeichnis wählen"),
      QStringLiteral("btnUebernehmen"),
      QStringLiteral("btnAbbrechen"),
      QStringLiteral("msgGesperrt"),
      QStringLiteral("msgProduktNichtFertig1"),
      QStringLiteral("msgProduktNichtFertig2"),
      QStringLiteral("Regionale Einstellungen"),
      QStringLiteral("Die regionale Einstellungen wurden geändert."),
      QStringLiteral("Sie müssen den Computer neu starten"),
      QStringLiteral("Soll der Neustart jetzt durchgeführt werden?"),
      QStringLiteral("msgReperatur"),
      // The canton names of the builds that start in the tests.
      QStringLiteral("GE"),
      QStringLiteral("BE"),
      QStringLiteral("TG"),
      QStringLiteral("TI"),
      QStringLiteral("ZH"),
  };
  for (const QString& key : keys) {
    for (std::int16_t language = 1; language <= 3; ++language)
      EXPECT_FALSE(core::GetSprachText(key, language).isEmpty()) << key.toStdString() << " " << language;
  }
}

}  // namespace
