/*
 * Fills the seven definition collections from XML: first the canton file, then the federal sets it
 * names, and last runs the canton layer's hook. One Loader carries the run; its federal_ and file_
 * say what is being read, and both readers and fault messages depend on them. The section readers
 * pass each element to definition(), which hands it to the builder of its kind and turns a thrown
 * Fault or core::Error into a report entry. Builders fill a local value for commit(), so a
 * definition failing halfway leaves nothing in the collections or on the pages.
 */
#include "schedules/AssistentLesen.h"

#include "schedules/DefinitionDocument.h"
#include "schedules/DefinitionKeys.h"
#include "schedules/DefinitionValues.h"
#include "schedules/LoadReport.h"
#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"

#include "clients/Kunde.h"
#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/ScheduleFileSuffix.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace schedules {
namespace {

// A fault of one definition: it is left out and the reading goes on with the next.
struct Fault {
  int number = 0;
  QString description;
};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// The children of one definition, read by position; messages count them from 1, as the
// element paths do.
class Children {
 public:
  explicit Children(const xmlNode* node) : nodes_(elementChildren(node)) {}

  int count() const { return static_cast<int>(nodes_.size()); }
  // A definition with too few elements fails here: with 5 children, raw(5) throws "Element 6
  // fehlt" and definition() leaves the whole definition out.
  QString raw(int i) const {
    if (i >= count()) throw Fault{kObjectNotSet, text("Element %1 fehlt").arg(i + 1)};
    return nodeText(nodes_[static_cast<std::size_t>(i)]);
  }
  QString trimmed(int i) const { return raw(i).trimmed(); }
  bool boolean(int i) const {
    const Converted<bool> read = readBoolean(raw(i));
    if (!read.value) throw Fault{read.fault.number, text("Element %1 ist kein Wahrheitswert: \"%2\"").arg(i + 1).arg(read.fault.text)};
    return *read.value;
  }
  std::int16_t number(int i) const {
    const Converted<std::int16_t> read = readInt16(raw(i));
    if (!read.value) {
      // Overflow has its own wording, so that a whole number too large for 16 bits, such as 40000,
      // is not reported as being no number.
      const char* message = read.fault.number == core::errc::kOverflow ? "Element %1 liegt ausserhalb des Zahlenbereichs: \"%2\""
                                                                        : "Element %1 ist keine ganze Zahl: \"%2\"";
      throw Fault{read.fault.number, text(message).arg(i + 1).arg(read.fault.text)};
    }
    return *read.value;
  }

 private:
  std::vector<const xmlNode*> nodes_;
};

Fault duplicateKey() { return {core::errc::kDuplicateKey, text("Der Schlüssel ist schon definiert")}; }

// The catalogue pages of the keys; a page the catalogue lacks is a fault.
std::vector<core::TaxForm*> cataloguePages(const QStringList& pageKeys) {
  std::vector<core::TaxForm*> pages;
  for (const QString& key : pageKeys) {
    core::TaxForm* page = core::gTaxForms().Item(key);
    if (!page) throw Fault{kObjectNotSet, text("Die Seite %1 ist nicht im Formularkatalog").arg(key)};
    pages.push_back(page);
  }
  return pages;
}

// A definition enters its collection and its pages only when all of it could be read.
void commit(Aufstellungen& collection, Aufstellung value, const QStringList& pageKeys,
            QString core::TaxForm::*list = nullptr) {
  // Everything that can throw a Fault comes first: the duplicate test, then the page lookup. The
  // collection and the pages change only after both, so the first definition of a key wins and a
  // later one is reported without altering it.
  if (collection.Contains(value.key)) throw duplicateKey();
  const std::vector<core::TaxForm*> pages = cataloguePages(pageKeys);
  const QString key = value.key;
  collection.Add(key) = std::move(value);
  // Keys are appended with nothing between them, while the question variant ends each with "¦".
  // Callers that leave list null pass no page keys, so the loop does not run and the null member
  // pointer is not used.
  for (core::TaxForm* page : pages) page->*list += key;
}

void commit(core::Fragen& collection, core::Frage value, const QStringList& pageKeys,
            QString core::TaxForm::*list = nullptr) {
  if (collection.Contains(value.key)) throw duplicateKey();
  const std::vector<core::TaxForm*> pages = cataloguePages(pageKeys);
  const QString key = value.key;
  collection.Add(key) = std::move(value);
  for (core::TaxForm* page : pages) page->*list += key + QStringLiteral("¦");
}

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

// The language digit of a file name: "" German, "1" French, "2" Italian.
QString languageDigit(int language) { return core::Trm(core::Currency::fromInt(language - 1)); }

QString projectPath(const QString& relative) { return platform::resolvePath(core::gProjekt().Pfad + relative); }

QString lineText(const xmlNode* node) { return text("Zeile") + QLatin1Char(' ') + QString::number(xmlGetLineNo(node)); }

// One run of the loader: the faults, and the federal files read so far (each read once).
class Loader {
 public:
  void readCantonFile();
  void readFederalSet(const QString& set);
  void runHook();
  const LoadReport& report() const { return report_; }

 private:
  // The order matters: readGrouped uses the enumerator's number as index into its table of element
  // names, so both must change together. Questions and readQuestions are tied in the same way.
  enum class Grouped { Aufstellungen, Eingaben, Captions, Ziffern };
  enum class Questions { Fragen, AufFragen, ZifferFragen };

  void readSections(const std::vector<const xmlNode*>& parents, const QString& prefix);
  void readGrouped(const xmlNode* parent, const QString& prefix, Grouped section);
  void readQuestions(const xmlNode* parent, const QString& prefix, Questions section);
  // Runs the reading of one definition; a fault leaves it out and is reported.
  template <typename Read>
  void definition(const xmlNode* node, const QString& where, Read read);

  void schedule(const Children& c, const QString& key);
  void input(const Children& c, const QString& key);
  void caption(const Children& c, const QString& key);
  void figure(const Children& c, const QString& key);
  void question(const Children& c, const QString& key, Questions section);

  void fault(const QString& element, const QString& key, const Fault& f) {
    report_.add(federal_, {QDir::toNativeSeparators(file_), element, key, f.description, f.number});
  }
  // The document of a file, or nothing after reporting why it could not be read.
  const DefinitionDocument* document(const QString& path, const QString& shownNames);

  LoadReport report_;
  bool federal_ = false;
  QString file_;
  // Keeps failed loads as well as documents. Map entries stay in place when others are added, so a
  // pointer handed out by document() stays valid while further files are loaded.
  std::map<QString, DefinitionDocument::Loaded> documents_;
  QStringList sets_;
};

// Child 0 is the key; read gets it together with all the children. A Fault or a core::Error from a
// called module skips this element only, while other exception types pass through to the caller.
template <typename Read>
void Loader::definition(const xmlNode* node, const QString& where, Read read) {
  const Children children(node);
  QString key;
  try {
    key = children.trimmed(0);
    if (key.isEmpty()) throw Fault{core::errc::kInvalidArgument, text("Der Schlüssel ist leer")};
    read(children, key);
  } catch (const Fault& f) {
    fault(where + QStringLiteral(", ") + lineText(node), key, f);
  } catch (const core::Error& e) {
    fault(where + QStringLiteral(", ") + lineText(node), key, {e.number(), e.description()});
  }
}

const DefinitionDocument* Loader::document(const QString& path, const QString& shownNames) {
  // A path is loaded at most once per Loader. Later federal sets find the entry here, so a missing
  // or malformed file is reported once and not once per set.
  auto found = documents_.find(path);
  if (found == documents_.end()) {
    found = documents_.emplace(path, DefinitionDocument::load(path)).first;
    if (std::holds_alternative<DefinitionDocument::Missing>(found->second)) {
      report_.add(federal_, {shownNames, {}, {}, text("Definitionsdatei nicht gefunden"), core::errc::kFileNotFound});
    } else if (const auto* malformed = std::get_if<DefinitionDocument::Malformed>(&found->second)) {
      report_.add(federal_, {QDir::toNativeSeparators(path), text("Zeile") + QLatin1Char(' ') + QString::number(malformed->line), {},
                             text("Definitionsdatei nicht wohlgeformt") + QStringLiteral(": ") + malformed->message, 0});
    } else if (nodeName(std::get<DefinitionDocument>(found->second).root()) != QLatin1String("dataroot")) {
      // A file of another kind holds no definitions.
      report_.add(federal_, {QDir::toNativeSeparators(path), QStringLiteral("/"), {},
                             text("Element %1 fehlt").arg(QStringLiteral("dataroot")), kObjectNotSet});
      found->second = DefinitionDocument::Missing{};
    }
  }
  return std::get_if<DefinitionDocument>(&found->second);
}

void Loader::readCantonFile() {
  const DefinitionFileChoice choice = cantonDefinitionFile();
  federal_ = false;
  file_ = choice.chosen;
  QStringList names;
  for (const QString& name : choice.tried) names << QDir::toNativeSeparators(name);
  const DefinitionDocument* doc = document(choice.chosen, names.join(QStringLiteral(", ")));
  if (!doc) return;
  readSections({doc->root()}, QStringLiteral("/dataroot/"));
  const std::vector<const xmlNode*> sets = elementChildren(doc->root(), QStringLiteral("EG"));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const QString where = QStringLiteral("/dataroot/EG[%1], ").arg(i + 1) + lineText(sets[i]);
    try {
      sets_ << Children(sets[i]).trimmed(0);
    } catch (const Fault& f) {
      fault(where, {}, f);
    }
  }
  // The sets are read after the whole canton file, in the order it names them.
  for (const QString& set : std::as_const(sets_)) readFederalSet(set);
}

// Switches federal_ and file_ over and does not switch them back, which is why the canton file has
// to be finished first. The set's name is also the element name looked up below the root; several
// elements of that name are read together.
void Loader::readFederalSet(const QString& set) {
  federal_ = true;
  file_ = federalDefinitionFile();
  if (const DefinitionDocument* doc = document(file_, QDir::toNativeSeparators(file_))) {
    const std::vector<const xmlNode*> parents = elementChildren(doc->root(), set);
    if (parents.empty())
      LoadReport::log(0, QDir::toNativeSeparators(file_) + QStringLiteral(": ") + text("Der Definitionssatz %1 fehlt").arg(set));
    readSections(parents, QStringLiteral("/dataroot/") + set + QLatin1Char('/'));
  }
  // Stands outside the document test, so the set is registered even when the federal file gave
  // nothing. An error is reported and the next set still follows.
  try {
    core::federalForms().RegisterFormLAKeys(set);
  } catch (const core::Error& e) {
    report_.add(true, {QStringLiteral("RegisterFormLAKeys"), {}, set, e.description(), e.number()});
  }
}

void Loader::runHook() {
  try {
    core::cantonLayer().AufstellungenAnlegen();
  } catch (const core::Error& e) {
    report_.add(false, {QStringLiteral("AufstellungenAnlegen"), {}, {}, e.description(), e.number()});
  }
}

void Loader::readSections(const std::vector<const xmlNode*>& parents, const QString& prefix) {
  // The section is the outer loop: the schedules of all parents are read before the first input,
  // and so on. Of two definitions with the same key in a section, the one met first in this order
  // stays.
  for (Grouped section : {Grouped::Aufstellungen, Grouped::Eingaben, Grouped::Captions, Grouped::Ziffern})
    for (const xmlNode* parent : parents) readGrouped(parent, prefix, section);
  const std::vector<Questions> questions = federal_ ? std::vector{Questions::AufFragen, Questions::ZifferFragen}
                                                    : std::vector{Questions::Fragen, Questions::AufFragen, Questions::ZifferFragen};
  for (Questions section : questions)
    for (const xmlNode* parent : parents) readQuestions(parent, prefix, section);
}

void Loader::readGrouped(const xmlNode* parent, const QString& prefix, Grouped section) {
  static const char* const names[] = {"Aufstellungen", "Eingaben", "Captions", "Ziffern"};
  const QString name = QString::fromLatin1(names[static_cast<int>(section)]);
  const std::vector<const xmlNode*> groups = elementChildren(parent, name);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const QString where = prefix + name + QStringLiteral("[%1]").arg(g + 1);
    const std::vector<const xmlNode*> children = elementChildren(groups[g]);
    if (children.empty()) {
      fault(where + QStringLiteral(", ") + lineText(groups[g]), {}, {kObjectNotSet, text("Element %1 fehlt").arg(1)});
      continue;
    }
    if (section == Grouped::Aufstellungen && !federal_) {
      // Type 0 lets the group through for every return type; another number must equal the
      // project's STETyp, or the whole group is passed over without a report. In federal sets the
      // header is not evaluated.
      const std::int16_t type = groupHeaderType(nodeText(children[0]));
      if (type != 0 && type != core::gProjekt().STETyp) continue;
    }
    for (std::size_t i = 1; i < children.size(); ++i) {
      const QString at = where + QStringLiteral("/*[%1]").arg(i + 1);
      definition(children[i], at, [&](const Children& c, const QString& key) {
        switch (section) {
          case Grouped::Aufstellungen: return schedule(c, key);
          case Grouped::Eingaben: return input(c, key);
          case Grouped::Captions: return caption(c, key);
          case Grouped::Ziffern: return figure(c, key);
        }
      });
    }
  }
}

void Loader::readQuestions(const xmlNode* parent, const QString& prefix, Questions section) {
  static const char* const names[] = {"Fragen", "AufFragen", "ZifferFragen"};
  const QString name = QString::fromLatin1(names[static_cast<int>(section)]);
  // Questions have no groups or headers: each element found here is itself a definition.
  const std::vector<const xmlNode*> elements = elementChildren(parent, name);
  for (std::size_t q = 0; q < elements.size(); ++q)
    definition(elements[q], prefix + name + QStringLiteral("[%1]").arg(q + 1),
               [&](const Children& c, const QString& key) { question(c, key, section); });
}

void Loader::schedule(const Children& c, const QString& key) {
  if (!federal_ && SkipGrossUpSchedule(key)) return;
  Aufstellung a;
  a.key = key;
  // Positions 1 to 19 are all required, so fewer than 20 children make a fault. The fields read
  // with raw keep their surrounding blanks, the later ones are trimmed.
  a.Titel = c.raw(1);
  a.Breite = c.raw(2);
  a.Caption = c.raw(3);
  a.Kalk = c.raw(4);
  a.Datentyp = c.raw(5);
  a.ComboList = c.raw(6);
  a.GH = c.boolean(7);
  a.FixedAlign = c.raw(8);
  a.Text = c.raw(9);
  a.IndexOfVD = c.number(10);
  a.Data = federal_ ? core::federalForms().FederalScheduleData(key) : core::cantonLayer().AufstellungFeldZiel(key);
  a.LinkedTo = c.trimmed(11);
  a.RelatedForm = c.trimmed(12);
  a.PflichtFelder = c.trimmed(13);
  a.ZifferFormat = c.trimmed(14);
  a.Ehefrau = c.trimmed(15);
  a.TextFragen = c.trimmed(16);
  a.Typ = c.trimmed(17);
  a.Wegleitung = c.trimmed(18);
  a.MaxLength = c.trimmed(19);
  // Only exactly 21 children bring print titles; with 20 the three fields stay empty, which is no
  // fault.
  if (!federal_ && c.count() == 21) {
    const std::array<QString, 3> parts = splitPrintTitles(c.raw(20));
    a.SpezialTitel = parts[0];
    a.TotalTitel = parts[1];
    a.HiddenCols = parts[2];
  }
  // Overrides the RelatedForm read from position 12, so it has to stay behind that read.
  if (!federal_ && core::gProjekt().GrossUp) {
    if (key == QLatin1String("ADLADAVA002")) a.RelatedForm = QStringLiteral("TDM TDA");
    if (key == QLatin1String("ADLADBVA002")) a.RelatedForm = QStringLiteral("TDF TDA");
  }
  // Canton schedules are listed on pages only when the key has 11 characters; others enter the
  // collection alone. The pages are worked out before the commit because a, with its Data, is
  // moved away there.
  const QStringList pages = federal_ || key.size() == 11 ? schedulePageKeys(key, a.Data) : QStringList{};
  commit(scheduleState().gAufstellungen, std::move(a), pages, &core::TaxForm::Aufstellungen);
}

void Loader::input(const Children& c, const QString& key) {
  Aufstellung a;
  a.key = key;
  a.GH = c.boolean(1);
  a.ZifferFormat = c.trimmed(2);
  a.ComboList = c.trimmed(3);
  a.FixedAlign = c.trimmed(4);
  a.MaxLength = c.trimmed(5);
  a.Datentyp = c.trimmed(6);
  a.Kalk = c.trimmed(7);
  // Positions 8 and 9 are optional. A federal input ignores position 8 but still takes its Group
  // from position 9.
  if (!federal_ && c.count() > 8) a.Ehefrau = c.trimmed(8);
  if (c.count() > 9) a.Group = c.trimmed(9);
  a.Data = federal_ ? core::federalForms().FederalScheduleData(key) : core::cantonLayer().AufstellungFeldZiel(key);
  // A blank layout is replaced by one built from ZifferFormat. This must precede the page lookup,
  // which reads a.Data.
  if (a.Data.trimmed().isEmpty()) a.Data = BuildInputLayout(a.ZifferFormat);
  QStringList pages;
  if (federal_)
    pages << definitionPageKey(key);
  else if (key.size() == 11)
    pages = schedulePageKeys(key, a.Data);
  commit(scheduleState().gEingabeDefs, std::move(a), pages, &core::TaxForm::Eingaben);
}

void Loader::caption(const Children& c, const QString& key) {
  Aufstellung a;
  a.key = key;
  a.GH = c.boolean(1);
  a.ZifferFormat = c.trimmed(2);
  // The fourth child is used differently by each kind of file: as ComboList in a federal caption,
  // and through leadingNumber as Ehefrau in a canton one.
  if (federal_)
    a.ComboList = c.trimmed(3);
  else
    a.Ehefrau = leadingNumber(c.raw(3));
  if (c.count() > 4) a.Group = c.trimmed(4);
  a.Data = federal_ ? core::federalForms().FederalScheduleData(key) : core::cantonLayer().AufstellungFeldZiel(key);
  commit(scheduleState().gCaptionDefs, std::move(a), {});
}

void Loader::figure(const Children& c, const QString& key) {
  Aufstellung a;
  a.key = key;
  a.Titel = c.raw(1);
  a.Breite = c.raw(2);
  a.Caption = c.raw(3);
  a.Datentyp = c.raw(4);
  a.GH = c.boolean(5);
  a.FixedAlign = c.trimmed(6);
  a.Ehefrau = c.trimmed(7);
  a.Wegleitung = c.trimmed(8);
  a.Data = core::cantonLayer().AufstellungKalkCode(key);
  commit(scheduleState().gZifferDefs, std::move(a), {});
}

void Loader::question(const Children& c, const QString& key, Questions section) {
  if (section == Questions::Fragen && SkipGrossUpQuestion(key)) return;
  core::Frage f;
  f.key = key;
  f.Text = c.trimmed(1);
  f.MenuKey = c.trimmed(2);
  f.RelatedKey = c.trimmed(3);
  f.Verh = c.boolean(4);
  f.Beilage = c.raw(5);
  f.Ehefrau = section == Questions::Fragen ? c.trimmed(6) : c.raw(6);
  QStringList pages;
  ScheduleState& state = scheduleState();
  switch (section) {
    case Questions::Fragen:
      return commit(state.gFragen, std::move(f), {});
    case Questions::AufFragen:
      // A canton question whose key has neither 11 nor 16 characters is kept in the collection but
      // listed on no page.
      if (federal_ || key.size() == 11 || key.size() == 16) pages << definitionPageKey(key);
      return commit(state.gAufFragen, std::move(f), pages, &core::TaxForm::AufFragen);
    case Questions::ZifferFragen:
      f.RelatedVD = c.raw(7);
      f.ShowAlways = c.boolean(8);
      // A federal question is listed by a RelatedVD that is not blank. A canton one needs 11
      // characters: with an empty RelatedVD and an 11-character MenuKey it goes on the page of
      // MenuKey, and with neither it goes on none. RelatedVD is untrimmed, so blanks count towards
      // its length.
      if (federal_) {
        if (!f.RelatedVD.trimmed().isEmpty()) pages << definitionPageKey(f.RelatedVD);
      } else if (f.RelatedVD.size() == 11 && !f.RelatedVD.trimmed().isEmpty()) {
        pages << definitionPageKey(f.RelatedVD);
      } else if (f.MenuKey.size() == 11 && !f.MenuKey.trimmed().isEmpty()) {
        pages << definitionPageKey(f.MenuKey);
      }
      return commit(state.gZifferFragen, std::move(f), pages, &core::TaxForm::ZifferFragen);
  }
}

}  // namespace

QString scheduleFileSuffixRule(std::int16_t steTypId) { return core::IsUJReturn(steTypId) ? QStringLiteral("_uj") : QString(); }

DefinitionFileChoice cantonDefinitionFile() {
  const core::Projekt& p = core::gProjekt();
  const QString kanton = p.Kanton();
  auto name = [&](int language) {
    return projectPath(kanton + QLatin1Char('\\') + kanton + twoDigits(p.YearShort()) + p.NatJur + languageDigit(language) +
                       core::ScheduleFileSuffix() + QStringLiteral(".xml"));
  };
  // The name is returned without testing for the file; document() reports it when it cannot be
  // found.
  if (kanton == QLatin1String("TI")) return {{name(3)}, name(3)};
  DefinitionFileChoice choice;
  // The user's language occurs twice in this list and the contains test drops the repeat:
  // Sprachwahl 2 gives the order 2, 1, 3. The first existing file ends the search.
  for (int language : {static_cast<int>(p.Sprachwahl), 1, 2, 3}) {
    const QString candidate = name(language);
    if (choice.tried.contains(candidate)) continue;
    choice.tried << candidate;
    if (QFileInfo(candidate).isFile()) {
      choice.chosen = candidate;
      return choice;
    }
  }
  // With no file found the Italian name is chosen, whichever was tried last; loading it then
  // yields the fault that lists all the tried names.
  choice.chosen = name(3);
  return choice;
}

std::int16_t FederalDefinitionLanguage() {
  const clients::ReturnContext& context = clients::returnContext();
  // The client's canton counts only while a return is open and only when it is filled in.
  const QString kanton = !context.gOpenReturnId.isEmpty() && !context.gKunde.Kanton.isEmpty() ? context.gKunde.Kanton
                                                                                             : core::gProjekt().Kanton();
  return clients::GetKantonSprache(kanton);
}

QString federalDefinitionFile() {
  const core::Projekt& p = core::gProjekt();
  return projectPath(QStringLiteral("EG") + twoDigits(p.YearShort()) + p.NatJur + languageDigit(FederalDefinitionLanguage()) +
                     core::ScheduleFileSuffix() + QStringLiteral(".xml"));
}

void AssistentLesen() {
  ScheduleState& state = scheduleState();
  // Emptied first because commit() takes a key already present for a duplicate, so a second run
  // would report the definitions it had loaded before. The page lists are not emptied here
  // although commit() appends to them, hence the need for a fresh catalogue.
  state.gAufstellungen = Aufstellungen{};
  state.gEingabeDefs = Aufstellungen{};
  state.gCaptionDefs = Aufstellungen{};
  state.gZifferDefs = Aufstellungen{};
  state.gFragen = core::Fragen{};
  state.gAufFragen = core::Fragen{};
  state.gZifferFragen = core::Fragen{};
  Loader loader;
  loader.readCantonFile();
  // Follows the file and its sets so that the hook finds their definitions in place; it runs even
  // when the canton file could not be read.
  loader.runHook();
  loader.report().show();
}

}  // namespace schedules
