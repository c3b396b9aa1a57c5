/*
 * Times AssistentLesen on a generated canton file against a plain libxml2 parse of the same file.
 * Fixture sets the global project fields, writes the XML, installs a canton layer and fills the
 * form catalogue; its destructor resets that global state, so two fixtures must not live at once.
 * The first benchmark loads through those globals and empties the page lists between rounds, while
 * the baseline needs only the fixture's path.
 */
#include "core/CantonLayer.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "schedules/AssistentLesen.h"
#include "schedules/ScheduleState.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <vector>

namespace {

constexpr int kSchedules = 1000;
constexpr int kQuestions = 200;
constexpr int kForms = 50;

// Two letters counted in base 26: form 0 gives "AA", 23 gives "AX", 27 gives "BB" and the last,
// 49, gives "BX".
QString formCode(int form) { return QStringLiteral("%1%2").arg(QChar(u'A' + form / 26)).arg(QChar(u'A' + form % 26)); }
// "XAAXAAVN003": group "X" + form code, page A to D, numeric field.
QString scheduleKey(int i) {
  // The form changes with each i, the page after 50 and the number after 200, so no key repeats: i
  // = 273 has form 23, page B (273 / 50 = 5, 5 % 4 = 1) and number 1, which gives "XAXAXBVN001".
  const QString form = formCode(i % kForms);
  return QStringLiteral("X") + form + form + QChar(u'A' + i / kForms % 4) + QStringLiteral("VN%1").arg(i / 200, 3, 10, QChar(u'0'));
}

// The layouts of the generated schedules, from a table.
class TableLayouts final : public core::CantonLayer {
 public:
  std::map<QString, QString> layouts;
  QString AufstellungFeldZiel(const QString& key) override {
    const auto found = layouts.find(key);
    // An unknown key yields an empty text instead of adding an entry to the map.
    return found == layouts.end() ? QString() : found->second;
  }
};

// A canton file of 1000 schedules of 20 children and 200 schedule questions in a folder of its
// own, the stub catalogue of their pages and the canton's layouts.
class Fixture {
 public:
  Fixture() {
    core::resetProjekt();
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Sprachwahl = 2;
    p.STETyp = 1;
    // The trailing slash is needed because the folder and file names below are appended directly.
    p.Pfad = dir_.path() + QLatin1Char('/');
    auto layer = std::make_unique<TableLayouts>();
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dataroot>\n<Aufstellungen><Kopf>0 all</Kopf>\n";
    for (int i = 0; i < kSchedules; ++i) {
      const QString key = scheduleKey(i);
      // arg replaces the three %1 places at once: i = 7 gives "5¦3¦¦A007¦N007¦N007_1¦".
      layer->layouts[key] = QStringLiteral("5¦3¦¦A%1¦N%1¦N%1_1¦").arg(i % 1000, 3, 10, QChar(u'0'));
      xml += "<Aufstellung><k>" + key.toUtf8() +
             "</k><t>Titre de la liste</t><b>20¦10¦10¦</b><c>1¦Désignation¦Début¦Fin¦</c><k>¦T¦T¦</k><d>8¦6¦6¦</d>"
             "<l>LAND¦¦¦</l><g>0</g><f>1¦7¦7¦</f><x>Texte¦0¦1¦</x><i>3</i><a/><r/><p>1¦¦¦</p><z/><e/><q/><y>¦¦1¦</y><w/>"
             "<m>¦n¦n¦</m></Aufstellung>\n";
    }
    xml += "</Aufstellungen>\n";
    // The questions reuse the first 200 schedule keys, so both their k and their m name a schedule
    // that exists in the file.
    for (int i = 0; i < kQuestions; ++i)
      xml += "<AufFragen><k>" + scheduleKey(i).toUtf8() + "</k><t>Question</t><m>" + scheduleKey(i).toUtf8() +
             "</m><r/><v>0</v><b/><e/></AufFragen>\n";
    xml += "</dataroot>\n";
    QDir().mkpath(p.Pfad + QStringLiteral("GE"));
    path_ = p.Pfad + QStringLiteral("GE/GE15J1.xml");
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly)) file.write(xml);
    // Ownership passes to the core here, after the loop above has filled the map; the destructor
    // gives the layer up again with nullptr.
    core::setCantonLayer(std::move(layer));
    core::resetTaxForms();
    // Makes 200 pages, such as "XAA AAA". Without the space that is the start of the key
    // "XAAAAAVN000", so every generated key has its page in the catalogue.
    for (int form = 0; form < kForms; ++form)
      for (const QChar page : QStringLiteral("ABCD"))
        core::gTaxForms().Add(QStringLiteral("X") + formCode(form) + QLatin1Char(' ') + formCode(form) + page);
  }
  ~Fixture() {
    core::setCantonLayer(nullptr);
    schedules::resetScheduleState();
    core::resetTaxForms();
    core::resetProjekt();
  }
  const QString& path() const { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_;
};

void clearPageLists() {
  core::TaxForms& forms = core::gTaxForms();
  // Item counts from 1, so the last valid index is Count() itself.
  for (int i = 1; i <= forms.Count(); ++i) {
    core::TaxForm& page = forms.Item(i);
    page.Aufstellungen.clear();
    page.AufFragen.clear();
  }
}

void Pair_ScheduleDefinitions_Ours(benchmark::State& state) {
  const Fixture fixture;
  for (auto _ : state) {
    schedules::AssistentLesen();
    benchmark::DoNotOptimize(schedules::scheduleState().gAufstellungen.Count());
    // The clearing stays out of the time; without it a round would start with the lists the round
    // before left on the pages.
    state.PauseTiming();
    clearPageLists();
    state.ResumeTiming();
  }
  // Checked after any number of rounds, so the test also fails if repeated loads add up instead of
  // leaving 1000 schedules.
  if (schedules::scheduleState().gAufstellungen.Count() != kSchedules) state.SkipWithError("the schedules did not load");
  state.SetItemsProcessed(state.iterations() * (kSchedules + kQuestions));
}
BENCHMARK(Pair_ScheduleDefinitions_Ours)->Unit(benchmark::kMillisecond);

// The same file read, parsed with plain libxml2 and walked element by element into texts.
void Pair_ScheduleDefinitions_Baseline(benchmark::State& state) {
  const Fixture fixture;
  for (auto _ : state) {
    QFile file(fixture.path());
    if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("no file");
    const QByteArray bytes = file.readAll();
    xmlDoc* doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    std::vector<std::vector<QString>> definitions;
    for (xmlNode* section = xmlDocGetRootElement(doc)->children; section; section = section->next) {
      if (section->type != XML_ELEMENT_NODE) continue;
      const bool grouped = xmlStrEqual(section->name, reinterpret_cast<const xmlChar*>("Aufstellungen"));
      // Schedules lie one level deeper than questions. Inside Aufstellungen the loop walks the
      // children; any other section is itself one definition, and the null step ends the loop
      // after it.
      for (xmlNode* definition = grouped ? section->children : section; definition; definition = grouped ? definition->next : nullptr) {
        // Skips the line breaks between elements, which libxml2 keeps as text nodes. The Kopf
        // element passes and adds an empty entry, so 1201 entries result.
        if (definition->type != XML_ELEMENT_NODE) continue;
        std::vector<QString>& children = definitions.emplace_back();
        for (xmlNode* child = definition->children; child; child = child->next) {
          if (child->type != XML_ELEMENT_NODE) continue;
          xmlChar* text = xmlNodeGetContent(child);
          children.push_back(QString::fromUtf8(reinterpret_cast<const char*>(text)));
          // xmlNodeGetContent returns a copy the caller owns; QString has taken its own by now.
          xmlFree(text);
        }
      }
    }
    xmlFreeDoc(doc);
    benchmark::DoNotOptimize(definitions.data());
  }
  state.SetItemsProcessed(state.iterations() * (kSchedules + kQuestions));
}
BENCHMARK(Pair_ScheduleDefinitions_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
