/*
 * Walks the element tree of a canton's map and writes the tax-return document from it into the
 * shared buffer gBarcodeData. BuildMapXml loads schema and map, resets the walk state and starts
 * at the root; WriteMapNode guards one node against exceptions, and writeNode passes it to the
 * schedule writer, the forms writer or writeLeaf, or recurses into its children. A container's
 * start tag is written first and cut off again when nothing follows it. Messages travel up through
 * an argument, while reference form, block depth and failure flags sit in mapXmlState(), so runs
 * must not overlap.
 */
#include "exchange/MapXml.h"

#include "exchange/SchemaCheck.h"
#include "exchange/SchemaMessages.h"
#include "exchange/XmlConversions.h"
#include "exchange/XmlRepeats.h"

#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FNVerh.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "schedules/ScheduleState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exchange {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The broken bar splits DBField into form and page letter and, as the third character of a leaf
// text, marks that text as a value code.
const QChar kSep(0x00A6);
// Shared blocks nest at most this deep; deeper, a block referring to itself would never end.
constexpr int kMaxBlockDepth = 8;
// The municipality a return has until one is chosen.
constexpr std::int32_t kNoMunicipality = 3008;

QByteArray& data() { return forms::pageGlobals().gBarcodeData; }

// A failed read counts the same as a blank ZUSTAND: the form page is taken as not present.
bool hasState(const QString& form, const QString& pageLetter) {
  const auto state = core::ReadRecForm(pageLetter, form, QStringLiteral("ZUSTAND"));
  return state.ok() && !state.value().trimmed().isEmpty();
}

// The message of the key naming the file or element; without the language file the German
// text, so that the message is never blank (a blank result would read as "passed").
QString messageText(const char* key, const char* german, const QString& argument) {
  QString text = core::GetSprachText(QLatin1String(key));
  if (!text.contains(QLatin1String("%1"))) text = QString::fromUtf8(german);
  return text.arg(QDir::toNativeSeparators(argument));
}

// In GR and TG the stored numbers of ZivilstandID, KonfSTID and KonfEGID go out unchanged; the
// other cantons get them through the code tables.
bool notGrOrTg() {
  const QString& canton = core::gProjekt().Kanton();
  return canton != QLatin1String("GR") && canton != QLatin1String("TG");
}

// The master-data value of "SD¦" as text; a flag as "1" or "0", a date as "dd.mm.yyyy".
QString masterValue(const QString& name) {
  const core::Felder& felder = core::gFelder();
  // The collection counts from 1, and the first key that matches in any letter case decides. An
  // unknown name gives an empty text.
  for (int i = 1; i <= felder.Count(); ++i) {
    const core::Feld& feld = felder.Item(i);
    if (feld.key.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (const auto* flag = feld.Wert.as<bool>()) return *flag ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* date = feld.Wert.as<QDate>()) return date->toString(QStringLiteral("dd.MM.yyyy"));
    return core::feldTextIn(felder, name);
  }
  return {};
}

QString masterDataValue(const QString& name) {
  QString value = masterValue(name);
  // Reads the value at the moment of the call, so it sees the stored text until one of the
  // branches below replaces it.
  const auto number = [&] { return static_cast<std::int32_t>(core::numericValue(value)); };
  if (name == QLatin1String("LGmdID")) {
    // The name of the return's municipality of assessment; the placeholder municipality that
    // stands for none has no name to carry.
    const auto municipality = static_cast<std::int32_t>(core::numericValue(masterValue(QStringLiteral("VGmdID"))));
    value = municipality == kNoMunicipality ? QString() : clients::GetGmdNameByID(municipality);
  } else if (name == QLatin1String("ZivilstandID")) {
    if (notGrOrTg()) value = ZivilstandCode(number());
  } else if (name == QLatin1String("KonfSTID")) {
    if (notGrOrTg()) value = KonfessionCode(number());
  } else if (name == QLatin1String("KonfEGID")) {
    if (notGrOrTg()) value = core::FNVerh() != 0 ? KonfessionCode(number()) : QString();
  } else if (name == QLatin1String("VerNr")) {
    value = value.trimmed();
    if (!value.startsWith(QLatin1String("CHE"))) value = QStringLiteral("CHE") + value;
  }
  // Flags stored as text rather than as bool pass through masterValue unchanged; their German and
  // English spellings, in any letter case, become the same "1" and "0" here.
  const QString upper = value.toUpper();
  if (upper == QLatin1String("FALSCH") || upper == QLatin1String("FALSE")) return QStringLiteral("0");
  if (upper == QLatin1String("WAHR") || upper == QLatin1String("TRUE")) return QStringLiteral("1");
  return value;
}

// Bundles the position of the walk for the leaf functions. It holds references, so it must not
// outlive the writeNode call that builds it.
struct Walk {
  QString& loadedForm;
  const RowArray& rows;
  std::int16_t recordIndex;
  std::int16_t groupIndex;
  std::int16_t positionIndex;
  const QString& sheetEntry;
};

// The first three characters choose the source and the rest is its argument: "CT¦CH" gives the
// constant "CH". An unknown kind gives an empty value. Only "FD¦" is handed notFound, which keeps
// writeLeaf from converting the value.
QString codeValue(const QString& code, bool& notFound, const Walk& walk) {
  const QStringView kind = QStringView(code).left(3);
  const auto argument = [&] { return code.mid(3); };
  if (kind == u"TD¦") return platform::clock::now().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  if (kind == u"TZ¦") return platform::clock::now().toString(QStringLiteral("HH:mm:ss"));
  if (kind == u"TP¦") return QString::number(core::gProjekt().Year() - 1);
  if (kind == u"KT¦") return core::gProjekt().Kanton();
  if (kind == u"SD¦") return masterDataValue(argument());
  if (kind == u"FD¦")
    return MapFormValue(walk.loadedForm, notFound, argument(), walk.groupIndex, walk.positionIndex, walk.sheetEntry);
  if (kind == u"ZF¦") return MapQuestionValue(argument());
  // "AD¦#" is the number of the current record; any other schedule code is passed on whole, prefix
  // included.
  if (kind == u"AD¦")
    return code.size() == 4 && code.back() == QLatin1Char('#') ? QString::number(walk.recordIndex) : MapScheduleValue(walk.rows, code);
  if (kind == u"CT¦") return argument();
  return {};
}

// No value means a missing or unreadable file, as distinct from an empty file, which gives an
// empty array.
std::optional<QByteArray> fileBytes(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// A run-time error of a step of the walk: the message box with the description and the number;
// the document of the run is given up (see BuildMapXml).
void walkFailed(qsizetype mark, const QString& description, int number) {
  platform::dialogs().msgBoxVLM(description + QLatin1Char(' ') + QString::number(number), 0, QString());
  // Cuts back only to where the failing node began, so the walk can go on and collect further
  // messages. The flag then makes BuildMapXml drop the whole document.
  data().truncate(mark);
  mapXmlState().walkFailed = true;
}

// The units of the text that XML 1.0 forbids: controls other than TAB, CR and LF, surrogates
// without their partner, U+FFFE and U+FFFF. Calls `keep` for every unit that stays.
template <typename Keep>
bool forEachXmlUnit(const QString& text, Keep keep) {
  bool forbidden = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const char16_t u = c.unicode();
    // A valid pair is kept as two units and the extra index step passes over its second half, so
    // the surrogate test below meets lone halves only.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      keep(c);
      keep(text.at(++i));
      continue;
    }
    if ((u < 0x20 && u != '\t' && u != '\r' && u != '\n') || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
      forbidden = true;
      continue;
    }
    keep(c);
  }
  return forbidden;
}

bool hasNonXmlChars(const QString& text) {
  return forEachXmlUnit(text, [](QChar) {});
}

QString withoutNonXmlChars(const QString& text) {
  QString out;
  out.reserve(text.size());
  forEachXmlUnit(text, [&](QChar c) { out.append(c); });
  return out;
}

// The order matters: the value is converted and trimmed, then checked, and only then dropped when
// empty, so an empty value can still raise its message. Nothing is appended before that point, so
// a dropped leaf leaves no tag behind.
void writeLeaf(const QString& code, QString& messages, const xmlNode* node, const Walk& walk) {
  bool notFound = false;
  QString value = codeValue(code, notFound, walk);
  if (!notFound) value = KantonXmlWert(node, value, walk.recordIndex).trimmed();
  const QStringView argument = QStringView(code).mid(3);
  if (argument != u"Status_1" && argument != u"Status_2") {
    QString label;
    const QString message = CheckMapValue(value, label, walk.rows, walk.loadedForm, walk.sheetEntry, node);
    if (!message.isEmpty()) messages += message + kCrLf;
  }
  if (value.isEmpty()) return;
  // Only the message arises here; the characters themselves are removed by XmlEscape below.
  if (hasNonXmlChars(value))
    messages += messageText("msgXmlZeichen", "Das Feld «%1» enthält Zeichen, die XML nicht zulässt; sie wurden ausgelassen.",
                            qualifiedName(node)) +
                kCrLf;
  const QByteArray name = latin1WithReferences(qualifiedName(node));
  QByteArray& out = data();
  out.append('<').append(name).append('>');
  out.append(latin1WithReferences(XmlEscape(value)));
  out.append("</").append(name).append(">\r\n");
}

// The element that defines the shared block of the name ("typ" = "Fiskaro"), in document order.
const xmlNode* sharedBlock(const xmlNode* from, const QString& name) {
  // Searches an element's children before its next sibling, so the first match in document order
  // wins. The "typ" attribute tells the definition from the references, which carry the same
  // element name.
  for (const xmlNode* n = from; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (qualifiedName(n) == name && GetMapAttribute(n, "typ") == QLatin1String("Fiskaro")) return n;
    if (const xmlNode* found = sharedBlock(n->children, name)) return found;
  }
  return nullptr;
}

}  // namespace

QByteArray latin1WithReferences(const QString& text) {
  bool latin1 = true;
  for (const QChar c : text) latin1 = latin1 && c.unicode() <= 0xFF;
  if (latin1) return text.toLatin1();
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "€" (U+20AC) becomes "&#8364;", while "ü" stays the single byte 0xFC. A surrogate pair is
    // joined into one code point and its second unit skipped. Values must go through XmlEscape
    // before this, or the "&" of these references would be escaped itself.
    const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
    if (c > 0xFFFF) ++i;
    if (c <= 0xFF) {
      out.append(static_cast<char>(c));
    } else {
      out.append("&#").append(QByteArray::number(static_cast<qulonglong>(c))).append(';');
    }
  }
  return out;
}

void appendXml(const QString& text) { data().append(latin1WithReferences(text)); }

QString XmlEscape(const QString& text) {
  bool plain = true;
  for (qsizetype i = 0; i < text.size() && plain; ++i) {
    const char16_t c = text.at(i).unicode();
    // Decides in one pass whether the replacements below can be skipped. Any surrogate counts as
    // not plain, even in a valid pair, because only the slow path tells a pair from a lone half.
    plain = c >= 32 && c != '&' && c != '<' && c != '>' && c != '\'' && c != '"' && !QChar::isSurrogate(c) && c < 0xFFFE &&
            !(c == ' ' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' '));
  }
  if (plain) return text.trimmed();
  QString out = text;
  // The replacement isn't repeated on its own result: four blanks become two, not one.
  out.replace(QStringLiteral("  "), QStringLiteral(" "));
  // The ampersand has to go first; done later, it would turn the "&lt;" of the next step into
  // "&amp;lt;".
  out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  out.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
  out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
  return withoutNonXmlChars(core::StripControlChars(out)).trimmed();
}

// An unlisted number, 0 included, gives "000" and not an empty value, unlike ZivilstandCode.
QString KonfessionCode(std::int32_t number) {
  switch (number) {
    case 1: return QStringLiteral("121");
    case 2: return QStringLiteral("111");
    case 3: return QStringLiteral("122");
    case 4: return QStringLiteral("811");
    case 5: return QStringLiteral("711");
    case 88: return QStringLiteral("211");
    default: return QStringLiteral("000");
  }
}

// Several numbers share the code "7", so a code can't be turned back into its number. An unlisted
// number such as 0 gives an empty value.
QString ZivilstandCode(std::int32_t number) {
  switch (number) {
    case 8: return QStringLiteral("1");
    case 9: return QStringLiteral("2");
    case 10: return QStringLiteral("4");
    case 11: return QStringLiteral("99");
    case 12: return QStringLiteral("3");
    case 82: return QStringLiteral("6");
    case 83:
    case 84:
    case 86: return QStringLiteral("7");
    case 87: return QStringLiteral("5");
    default: return {};
  }
}

QString MapQuestionValue(const QString& key) {
  const core::Fragen& questions = schedules::scheduleState().gFragen;
  // Contains is asked before Item, so a map that names an unknown question yields an empty value
  // instead of a lookup of a missing key.
  if (key.isEmpty() || !questions.Contains(key)) return {};
  return questions.Item(key).Value != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// writeNode calls this once the element has content and before its end tag, so the canton entry
// alone never keeps an otherwise empty extension.
void KantonExtensionSchreiben(const QString& elementName) {
  if (elementName == QLatin1String("ssk:cantonExtension"))
    appendXml(QStringLiteral("<ssk:canton>") + core::gProjekt().Kanton() + QStringLiteral("</ssk:canton>") + kCrLf);
}

QString WriteMapAttributes(const xmlNode* node, std::int16_t n) {
  QString out;
  const auto add = [&](const QString& name, const QString& value) {
    out += QLatin1Char(' ') + name + QStringLiteral(" =\"") + XmlEscape(value) + QLatin1Char('"');
  };
  // libxml2 keeps namespace declarations apart from the other attributes, so both lists are
  // walked. Without this one, the prefixes of the copied element names would be undeclared.
  for (const xmlNs* ns = node->nsDef; ns; ns = ns->next) {
    const QString href = QString::fromUtf8(reinterpret_cast<const char*>(ns->href));
    add(ns->prefix ? QStringLiteral("xmlns:") + QString::fromUtf8(reinterpret_cast<const char*>(ns->prefix))
                   : QStringLiteral("xmlns"),
        href);
  }
  const QString& canton = core::gProjekt().Kanton();
  const bool withId = canton == QLatin1String("GR") || canton == QLatin1String("SG");
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    QString name = QString::fromUtf8(reinterpret_cast<const char*>(a->name));
    if (a->ns && a->ns->prefix) name = QString::fromUtf8(reinterpret_cast<const char*>(a->ns->prefix)) + QLatin1Char(':') + name;
    // libxml2 allocates this string, so it must be released with xmlFree once it has been copied.
    // It can be null for an attribute without content, which fromUtf8 turns into an empty string.
    xmlChar* raw = xmlNodeListGetString(node->doc, a->children, 1);
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(raw));
    xmlFree(raw);
    // The attributes that steer the walk, such as DBField, AufKey or Forms, match none of these
    // cases and so stay out of the document.
    if (name.startsWith(QLatin1String("xml")) || name.startsWith(QLatin1String("xsi")) || name == QLatin1String("minorVersion")) {
      add(name, value);
    } else if (name == QLatin1String("ID") && withId) {
      // Record 1 gets ID 0 and record 3 gets ID 2; index 0, as used outside records, gives 0 as
      // well.
      add(name, QString::number(n > 0 ? n - 1 : 0));
    }
  }
  appendXml(out);
  return out;
}

namespace {

// Tests the node in a fixed order: state gate, schedule, form list, value code, shared block,
// plain element. A schedule, form list or value code ends the call, so AufKey wins over Forms on
// the same element.
void writeNode(QString& loadedForm, const RowArray& rows, QString& messages, const xmlNode* node,
               std::int16_t recordIndex, std::int16_t groupIndex, std::int16_t positionIndex, const QString& sheetEntry) {
  if (!node || node->type != XML_ELEMENT_NODE) return;
  if (platform::dialogs().progressShown()) platform::dialogs().progressNext(QString());

  const QString dbField = GetMapAttribute(node, "DBField");
  if (!dbField.isEmpty()) {
    // "F1¦B" asks for a state of form F1 on page B; "F1" and "F1¦" ask for page A. Without a form
    // name there is no gate. A closed gate omits the whole subtree without a message.
    const QString gateForm = dbField.section(kSep, 0, 0);
    const QString gateLetter = dbField.contains(kSep) ? dbField.section(kSep, 1, 1) : QStringLiteral("A");
    if (!gateForm.isEmpty() && !hasState(gateForm, gateLetter.isEmpty() ? QStringLiteral("A") : gateLetter)) return;
  }

  QString aufKey = GetMapAttribute(node, "AufKey");
  if (!aufKey.trimmed().isEmpty()) {
    // "AD¦3" takes the key from cell (1, 3) of the current rows, so the data of the outer schedule
    // selects the nested one.
    if (aufKey.startsWith(QStringLiteral("AD¦")))
      aufKey = rows.cell(1, static_cast<int>(core::numericValue(aufKey.mid(3))));
    WriteScheduleNode(messages, node, aufKey, groupIndex, positionIndex);
    return;
  }
  const QString forms = GetMapAttribute(node, "Forms");
  if (!forms.trimmed().isEmpty()) {
    WriteFormsNode(messages, node, forms, groupIndex, positionIndex);
    return;
  }

  const auto children = contentChildren(node);
  // Only an element whose single content node is not itself an element can hold a value code.
  const QString code = children.size() == 1 && children.front()->type != XML_ELEMENT_NODE && children.front()->content
                           ? QString::fromUtf8(reinterpret_cast<const char*>(children.front()->content))
                           : QString();
  const Walk walk{loadedForm, rows, recordIndex, groupIndex, positionIndex, sheetEntry};
  // Text without the broken bar in third place goes on as a container, where writeNode passes over
  // the text node and the empty element is removed again. A fixed text therefore needs the "CT¦"
  // code.
  if (code.size() >= 3 && code.at(2) == kSep) {
    writeLeaf(code, messages, node, walk);
    return;
  }

  MapXmlState& state = mapXmlState();
  const QString name = qualifiedName(node);
  const QString previousReference = state.referenceForm;
  const bool isReference = GetMapAttribute(node, "ref") == QLatin1String("Fiskaro");
  if (isReference) {
    // Depth counts from 0, so eight nested references are followed and the ninth is left out with
    // a message.
    if (state.blockDepth >= kMaxBlockDepth) {
      messages += messageText("msgXmlBlockZuTief",
                              "Das Element «%1» verweist zu tief verschachtelt auf gemeinsame Blöcke und wurde ausgelassen.",
                              name) + kCrLf;
      return;
    }
    // Taken from the reference's own DBField, before node is switched to the block, so one block
    // can serve several forms. If no block defines the name, node stays the reference and its own
    // children are used.
    state.referenceForm = dbField.section(kSep, 0, 0);
    if (const xmlNode* block = state.map ? sharedBlock(state.map->root(), name) : nullptr) node = block;
  }
  // Restores the reference form and depth on each way out, including the early returns below and
  // errors thrown further down. Without it, a block that ended early would leave the depth raised
  // for the rest of the walk.
  struct BlockScope {
    MapXmlState& state;
    bool active;
    QString previous;
    ~BlockScope() {
      if (!active) return;
      state.referenceForm = previous;
      --state.blockDepth;
    }
  } scope{state, isReference, previousReference};
  if (isReference) {
    ++state.blockDepth;
    const QString blockForm = GetMapAttribute(node, "DBField").section(kSep, 0, 0);
    // The block's own DBField is a second gate after that of the reference, and it looks at page A
    // alone.
    if (!blockForm.isEmpty() && !hasState(blockForm, QStringLiteral("A"))) return;
    const QString blockForms = GetMapAttribute(node, "Forms");
    if (!blockForms.trimmed().isEmpty()) {
      WriteFormsNode(messages, node, blockForms, groupIndex, positionIndex);
      return;
    }
  }

  // A reference stands for the shared block's children.
  const auto content = isReference ? contentChildren(node) : children;
  // No tag has been written yet, so leaving here needs no cleanup.
  if (content.empty() || core::cantonLayer().HauptformularFilter(node)) return;

  // One mark lies before the start tag, to cut the element out again, and one after it, to see
  // whether a child wrote anything. Both are offsets, so they stay valid when the buffer grows and
  // moves.
  const qsizetype mark0 = data().size();
  appendXml(QLatin1Char('<') + name);
  // For a resolved reference, node is the shared block by now, so the block's attributes are
  // copied and not those of the reference.
  WriteMapAttributes(node, recordIndex);
  appendXml(QLatin1Char('>') + kCrLf);
  const qsizetype mark1 = data().size();

  QString collected;
  for (const xmlNode* child : content) {
    QString childMessages;
    // Goes through WriteMapNode rather than writeNode, so an error is caught at this child and its
    // siblings are still walked.
    WriteMapNode(loadedForm, rows, childMessages, child, recordIndex, groupIndex, positionIndex, sheetEntry);
    if (childMessages.isEmpty()) continue;
    QString label;
    QString none;
    // Called for the label it fills, which heads the child's messages; the returned check message
    // is ignored.
    CheckMapValue(none, label, rows, loadedForm, sheetEntry, child);
    if (!label.trimmed().isEmpty()) collected += label + QStringLiteral(": ") + kCrLf;
    collected += childMessages + kCrLf;
  }

  if (data().size() > mark1) {
    KantonExtensionSchreiben(name);
    appendXml(QStringLiteral("</") + name + QLatin1Char('>') + kCrLf);
  } else {
    // Takes back the start tag with its attributes. The children's messages survive only if the
    // element itself fails the check with an empty value; otherwise gaps inside an element that
    // may be absent would be reported.
    data().truncate(mark0);
    QString none;
    QString label;
    if (CheckMapValue(none, label, rows, loadedForm, sheetEntry, node).isEmpty()) collected.clear();
  }
  if (!collected.trimmed().isEmpty()) messages += collected;
}

}  // namespace

void WriteMapNode(QString& loadedForm, const RowArray& rows, QString& messages, const xmlNode* node,
                  std::int16_t recordIndex, std::int16_t groupIndex, std::int16_t positionIndex,
                  const QString& sheetEntry) {
  // Taken before any output of the node, so an error removes its whole partial subtree and leaves
  // the output of earlier siblings in place.
  const qsizetype mark = data().size();
  try {
    writeNode(loadedForm, rows, messages, node, recordIndex, groupIndex, positionIndex, sheetEntry);
  } catch (const core::Error& error) {
    walkFailed(mark, error.description(), error.number());
  } catch (const std::exception& error) {
    walkFailed(mark, QString::fromLocal8Bit(error.what()), 0);
  }
}

QString BuildMapXml(const QString& rootName, const QString& schemaList, std::int16_t) {
  MapXmlState& state = mapXmlState();
  const QString failed = QStringLiteral("Bei der Barcodeerstellung ist ein Fehler aufgetreten.");
  // What the caller has already written lies before this offset and survives a failed run.
  const qsizetype start = data().size();
  QString messages;
  state.documentFailed = false;
  // A map or schema that cannot be used gives no document to send: the writer's failure
  // follows the message that names the file.
  const auto unusable = [&](const QString& message) {
    state.documentFailed = true;
    return message + kCrLf + failed + kCrLf;
  };
  try {
    const QString schemaName = schemaList.section(QChar(0x00FF), 0, 0);
    if (!schemaName.trimmed().isEmpty()) {
      // The same file as last time keeps the loaded schema, which gives the same answers.
      const auto bytes = fileBytes(platform::resolvePath(schemaName));
      // The comparison is by content, so a schema file replaced between two runs is noticed even
      // under the same name.
      if (!bytes || !state.schema || *bytes != state.schemaBytes) {
        if (auto schema = bytes ? SchemaDocument::fromBytes(*bytes) : std::nullopt) {
          state.schema = std::move(schema);
          state.schemaBytes = *bytes;
        } else {
          // There is no return here: the map is still walked for its messages, although
          // documentFailed is already set.
          messages += unusable(messageText("msgXmlSchemaFehlt",
                                           "Die Schemadatei «%1» fehlt oder ist kein gültiges XML-Schema.", schemaName));
        }
      }
    }

    const core::Projekt& p = core::gProjekt();
    // With canton ZG, YearShort 5 and NatJur "N" this gives "ZG/ZG05N_map.xml" below Pfad; the
    // padding keeps the year at two digits.
    const QString mapName = p.Pfad + p.Kanton() + QLatin1Char('/') + p.Kanton() +
                            QString::number(p.YearShort()).rightJustified(2, QLatin1Char('0')) + p.NatJur +
                            QStringLiteral("_map.xml");
    const auto mapBytes = fileBytes(platform::resolvePath(mapName));
    if (!mapBytes || !state.map || *mapBytes != state.mapBytes) {
      // Has to come before the assignment below, which replaces the old map, so that the schema
      // doesn't hold on to nodes of a tree that is gone.
      if (state.schema) state.schema->forgetMapNodes();
      state.map = mapBytes ? core::XmlDocument::fromBytes(*mapBytes) : std::nullopt;
      state.mapBytes = state.map ? *mapBytes : QByteArray();
    }
    const xmlNode* root = state.map ? state.map->root() : nullptr;
    // A root of another name counts as unusable just like a missing file, since the walk would
    // write a different document. Any schema message collected so far is returned along with it.
    if (!root || qualifiedName(root) != rootName)
      return messages +
             unusable(messageText("msgXmlMapFehlt",
                                  "Die Zuordnungsdatei «%1» fehlt oder ist beschädigt; die XML-Steuererklärung wurde nicht erstellt.",
                                  mapName));

    // Map and schema are kept from run to run, but these values belong to a single one: a
    // walkFailed left over from an earlier run would discard this document too.
    state.referenceForm.clear();
    state.blockDepth = 0;
    state.walkFailed = false;
    QString loadedForm;
    WriteMapNode(loadedForm, RowArray(), messages, root, 0, 0, 0, QString());
    // A document that a failed step left incomplete is not kept: the caller finds only what
    // it had written, and the message says why.
    if (state.walkFailed) {
      state.documentFailed = true;
      data().truncate(start);
      return messages + failed + kCrLf;
    }

    if (state.schema) {
      // Validates the whole buffer and not just the part from start on, so the caller's earlier
      // text must form one document with it. Findings only add messages; they neither set
      // documentFailed nor remove the document.
      const QByteArray document = data();
      for (const auto& error : state.schema->validate(document)) messages += SchemaErrorLine(*state.schema, error) + kCrLf;
    }
  } catch (const std::exception&) {
    // Reached by errors outside the node walk, such as in loading or validation, because
    // WriteMapNode handles the exceptions of the nodes itself.
    state.documentFailed = true;
    data().truncate(start);
    messages += failed + kCrLf;
  }
  return messages;
}

}  // namespace exchange
