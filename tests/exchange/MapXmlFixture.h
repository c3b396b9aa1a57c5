#pragma once

#include "exchange/MapXml.h"
#include "exchange/MapXmlState.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FormRows.h"
#include "core/ValueStore.h"
#include "forms/PageGlobals.h"
#include "tests/schedules/ContentFixture.h"

#include <QSet>

#include <map>
#include <vector>

namespace exchange_testing {

inline const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>\r\n");

// A canton layer whose reader fills the value arrays from a table and which records the
// reads, calculations and hand-over writes that reading form values causes. Reading a form of
// `failingForms` and filtering a container of `failingFilters` raise an error.
class FormsCanton final : public core::CantonLayer {
 public:
  struct Value {
    char kind;  // 'A', 'N', 'R', 'D'
    int page;
    int index;
    QString text;
  };
  std::map<QString, std::vector<Value>> forms;  // by form key "HCL HC"
  QStringList calls;
  QSet<QString> filtered;
  QSet<QString> failingForms;
  QSet<QString> failingFilters;

  void KantonLesen(const QString& formKey, const QString& pages) override {
    calls << QStringLiteral("KantonLesen ") + formKey + QLatin1Char(' ') + pages;
    if (failingForms.contains(formKey)) throw core::Error(3021, QStringLiteral("Kein aktueller Datensatz"));
    const bool main = formKey.startsWith(QLatin1String("GHS"));
    core::ValueArrays& arrays = core::valueArrays(main);
    arrays.clear();
    for (const Value& v : forms[formKey]) {
      core::ValueArray& array = v.kind == 'A' ? arrays.VA : v.kind == 'N' ? arrays.VN : v.kind == 'R' ? arrays.VR : arrays.VD;
      array(v.page, v.index) = v.text;
    }
  }
  void KantonKalk(bool, bool, bool&, const QString& formCode) override { calls << QStringLiteral("KantonKalk ") + formCode; }
  void KantonWriteUebergabe(const QString& formCode) override { calls << QStringLiteral("Uebergabe ") + formCode; }
  bool HauptformularFilter(const _xmlNode* node) override {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
    if (failingFilters.contains(name)) throw core::Error(91, QStringLiteral("Objektvariable nicht festgelegt"));
    return filtered.contains(name);
  }
};

// The Graubünden legal-entity build (German texts) in the test folder, on an open return
// with the shipped language file, a clock at 01.02.2015 10:00 and the forms canton above.
// Maps and schemas are written by the tests.
class MapXmlFixture : public schedules_testing::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    core::Projekt& p = core::gProjekt();
    p.setKanton(QStringLiteral("GR"));
    p.NatJur = QStringLiteral("J");
    p.Sprachwahl = 1;
    exchange::resetMapXmlState();
    forms::resetPageGlobals();
    auto layer = std::make_unique<FormsCanton>();
    canton = layer.get();
    core::setCantonLayer(std::move(layer));
  }
  void TearDown() override {
    exchange::resetMapXmlState();
    forms::resetPageGlobals();
    core::setCantonLayer(nullptr);
    ContentFixture::TearDown();
  }

  // Writes the map (and the schema, when given) and runs the writer after the declaration.
  QString run(const QString& map, const QString& schema = {}) {
    writeFile(QStringLiteral("GR/GR15J_map.xml"), map.toUtf8());
    QString list;
    if (!schema.isEmpty()) {
      writeFile(QStringLiteral("GR/schema.xsd"), schema.toUtf8());
      list = dir() + QStringLiteral("GR/schema.xsd") + QChar(0xFF);
    }
    forms::pageGlobals().gBarcodeData = kDeclaration;
    return exchange::BuildMapXml(QStringLiteral("Deklaration"), list, 0);
  }
  // What the run wrote behind the declaration, CR LF shown as "|".
  static QString body() {
    QByteArray data = forms::pageGlobals().gBarcodeData;
    if (data.startsWith(kDeclaration)) data = data.mid(kDeclaration.size());
    return QString::fromLatin1(data).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
  }
  // A state row for the page of the form group, as a save leaves it.
  static void stored(const QString& group, const QString& pageLetter = QStringLiteral("A")) {
    std::int32_t id = 0;
    ASSERT_FALSE(core::SaveRecForm(pageLetter, QStringLiteral("ZUSTAND"), QStringLiteral("E 01.02.2015"), group, id));
  }
  // A catalogue page of a form.
  static core::TaxForm& addPage(const QString& group, const QString& name, QChar letter, const QString& pages = QStringLiteral("A---")) {
    core::TaxForm& page = core::gTaxForms().Add(group + QLatin1Char(' ') + name + letter);
    page.DBField = group;
    page.Name = name;
    page.page = letter;
    page.Pages = pages;
    return page;
  }

  FormsCanton* canton = nullptr;
};

// A map document whose root is "Deklaration" with the given inner XML.
inline QString mapOf(const QString& inner, const QString& rootAttributes = {}) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaration") + rootAttributes + QStringLiteral(">\n") +
         inner + QStringLiteral("\n</Deklaration>\n");
}

inline QString schemaOf(const QString& inner) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n") +
         inner + QStringLiteral("\n</xs:schema>\n");
}

}  // namespace exchange_testing
