#pragma once

#include "core/CantonLayer.h"
#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/PageGlobals.h"
#include "schedules/ScheduleState.h"
#include "tests/support/CoreFixture.h"

#include <QFile>
#include <QStringList>

#include <map>

namespace schedules_testing {

inline const QString kSourceDir = QStringLiteral(FISKARO_SOURCE_DIR "/");
inline const QString kFixtures = kSourceDir + QStringLiteral("tests/schedules/fixtures/");

inline QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A canton layer whose layouts come from a table; its hook is recorded and may fail.
class TableCanton final : public core::CantonLayer {
 public:
  std::map<QString, QString> layouts;
  int hookCalls = 0;
  bool hookFails = false;
  QString AufstellungFeldZiel(const QString& key) override {
    const auto found = layouts.find(key);
    return found == layouts.end() ? QString() : found->second;
  }
  QString AufstellungKalkCode(const QString&) override { return {}; }
  void AufstellungenAnlegen() override {
    ++hookCalls;
    if (hookFails) throw core::Error(5, QStringLiteral("Invalid procedure call or argument"));
  }
};

// The federal layer: layouts from a table, the calls of the set hook recorded.
class TableFederal final : public core::FederalForms {
 public:
  std::map<QString, QString> layouts;
  QStringList registered;
  QString FederalScheduleData(const QString& key) override {
    const auto found = layouts.find(key);
    return found == layouts.end() ? QString() : found->second;
  }
  void RegisterFormLAKeys(const QString& set) override { registered << set; }
};

// The Geneva identity in the test folder with the shipped language file, a stub catalogue
// of the pages "TSA TSA" to "TSA TSD" and the two table layers.
class ScheduleFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::Projekt& p = geneva(dir());
    p.Sprachwahl = 2;
    p.STETyp = 1;
    writeFile(QStringLiteral("SprachWahl.xml"), readAll(kSourceDir + QStringLiteral("data/SprachWahl.xml")));
    auto layer = std::make_unique<TableCanton>();
    canton = layer.get();
    core::setCantonLayer(std::move(layer));
    auto federalLayer = std::make_unique<TableFederal>();
    federal = federalLayer.get();
    core::setFederalForms(std::move(federalLayer));
    schedules::resetScheduleState();
    forms::resetPageGlobals();
    // Every message box of the loader has only its OK button.
    dialogs().msgBoxAnswers.assign(20, 1);
    addPages(QStringLiteral("TSA TS"), QStringLiteral("ABCD"));
  }
  void TearDown() override {
    schedules::resetScheduleState();
    forms::resetPageGlobals();
    core::setFederalForms(nullptr);
    core::setCantonLayer(nullptr);
    CoreFixture::TearDown();
  }

  static void addPages(const QString& formKey, const QString& letters) {
    for (const QChar letter : letters) core::gTaxForms().Add(formKey + letter);
  }
  static const core::TaxForm& page(const QString& key) { return *core::gTaxForms().Item(key); }
  static schedules::ScheduleState& state() { return schedules::scheduleState(); }

  // The canton file of Geneva in French with the body inside its root.
  void writeCanton(const QString& body, const QString& name = QStringLiteral("GE/GE15J1.xml")) const {
    writeFile(name, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dataroot>\n") + body +
                     QStringLiteral("</dataroot>\n"))
                        .toUtf8());
  }
  void writeFederal(const QString& body, const QString& name = QStringLiteral("EG15J1.xml")) const { writeCanton(body, name); }

  // The texts of the message boxes shown.
  QStringList messages() {
    QStringList texts;
    for (const auto& box : dialogs().msgBoxes) texts << box.title + QStringLiteral(" | ") + box.text;
    return texts;
  }

  TableCanton* canton = nullptr;
  TableFederal* federal = nullptr;
};

// The XML of one element with the children in order ("" written as an empty element).
inline QString element(const QString& name, const QStringList& children) {
  QString xml = QStringLiteral("<") + name + QStringLiteral(">");
  for (int i = 0; i < children.size(); ++i) {
    const QString tag = QStringLiteral("c%1").arg(i);
    QString value = children[i];
    value.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    xml += value.isEmpty() ? QStringLiteral("<") + tag + QStringLiteral("/>")
                           : QStringLiteral("<") + tag + QStringLiteral(">") + value + QStringLiteral("</") + tag + QStringLiteral(">");
  }
  return xml + QStringLiteral("</") + name + QStringLiteral(">\n");
}

// The 20 children of a schedule definition: key, then "Titel", "Breite" … by position,
// GH "0" and IndexOfVD "0"; replacements by position.
inline QStringList scheduleChildren(const QString& key, const std::map<int, QString>& replaced = {}) {
  QStringList children{key};
  for (int i = 1; i < 20; ++i) children << (i == 7 || i == 10 ? QStringLiteral("0") : QStringLiteral("v%1").arg(i));
  for (const auto& [position, value] : replaced) {
    while (children.size() <= position) children << QString();
    children[position] = value;
  }
  return children;
}

// A group of a grouped section with its header and definitions.
inline QString group(const QString& section, const QString& header, const QStringList& definitions) {
  return QStringLiteral("<") + section + QStringLiteral("><Kopf>") + header + QStringLiteral("</Kopf>\n") + definitions.join(QString()) +
         QStringLiteral("</") + section + QStringLiteral(">\n");
}
inline QString schedule(const QString& key, const std::map<int, QString>& replaced = {}) {
  return element(QStringLiteral("Aufstellung"), scheduleChildren(key, replaced));
}
inline QString scheduleGroup(const QString& header, const QStringList& keys) {
  QStringList definitions;
  for (const QString& key : keys) definitions << schedule(key);
  return group(QStringLiteral("Aufstellungen"), header, definitions);
}

}  // namespace schedules_testing
