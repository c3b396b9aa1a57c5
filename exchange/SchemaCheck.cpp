/*
 * Checks values of the tax return against the canton schema and rewrites them in the form the
 * schema wants. CheckAgainstSchema() finds the declaration for a map element, then runs the value
 * through the base type and the restrictions, first of the named type and then of the element
 * itself. The value is passed by reference along the whole path, so each step sees what the one
 * before made of it. An empty message means that the value passed. The schema comes from the
 * shared map state and must be loaded before; without it nothing is checked.
 */
#include "exchange/SchemaCheck.h"

#include "core/Dates.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/MsgBoxVLM.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QDate>
#include <QTime>

namespace exchange {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString keyText(const char* key) { return core::GetSprachText(QLatin1String(key)) + QLatin1Char('.'); }

const xmlNode* first(const std::vector<xmlNode*>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

bool isNumber(const QString& text) { return core::isNumeric(text); }

// A number rounded half away from zero to a whole number, as its plain text.
QString roundedWhole(const QString& text) {
  const auto amount = core::numericAmount(text);
  if (!amount) return text;
  return core::AufRunden(*amount).toString();
}

// "dd.mm.yyyy" as a date, or nothing.
std::optional<QDate> fullDate(const QString& t) {
  // The positions are fixed, so "5.7.2023" is refused here and left to the date grammar in
  // dateOf().
  if (t.size() != 10 || t[2] != QLatin1Char('.') || t[5] != QLatin1Char('.')) return std::nullopt;
  // Each digit is tested because toInt() would also take a sign or leading blanks.
  for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!t[i].isDigit()) return std::nullopt;
  const QDate date(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
  // Refuses days that the calendar lacks, such as 31.02.2023.
  return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// The date of a text read by the program's date grammar (day.month.year), or nothing; a date
// written in full is taken as it stands.
std::optional<QDate> dateOf(const QString& text) {
  QString entry = text.trimmed();
  if (entry.isEmpty()) return std::nullopt;
  if (const auto date = fullDate(entry)) return date;
  // The grammar's answer goes through fullDate() too, so anything but a complete, existing date
  // counts as no date.
  return fullDate(core::Is_Datum(entry, true, QString(), QStringLiteral("DD.MM.YYYY"), 1));
}

// "yyyy-mm-dd" of a date of the years 1 to 9999, written without the locale machinery.
QString isoDate(const QDate& date) {
  char text[11];
  const int parts[] = {date.year(), date.month(), date.day()};
  int at = 0;
  for (int i = 0; i < 3; ++i) {
    const int width = i == 0 ? 4 : 2;
    // Fills each part from its last digit to its first, which gives the leading zeros: month 7
    // becomes "07". The buffer has no terminator, so its length of 10 is passed on below.
    for (int k = width - 1, v = parts[i]; k >= 0; --k, v /= 10) text[at + k] = static_cast<char>('0' + v % 10);
    at += width;
    if (i < 2) text[at++] = '-';
  }
  return QString::fromLatin1(text, 10);
}

// Joins the value in quotes with the two halves of the program's error sentence; `left`, the
// reason given by the base type, follows on a line of its own and may be empty.
QString restrictionFailure(const QString& value, const QString& left) {
  return core::GetSprachText(QStringLiteral("strFehler1")) + QStringLiteral(" '") + value + QStringLiteral("' ") +
         core::GetSprachText(QStringLiteral("strFehler2")) + QLatin1Char('.') + kCrLf + left;
}

// "Extension" parents take their declaration from the grandparent's type.
const xmlNode* declarationBelowExtension(const SchemaDocument& schema, const xmlNode* node, const QString& b) {
  // Many elements can have a parent called "Extension", so that name alone does not tell which
  // declaration is meant; the element above it does.
  const xmlNode* grand = node->parent ? node->parent->parent : nullptr;
  if (!grand || grand->type != XML_ELEMENT_NODE) return nullptr;
  const auto e = schema.named(qualifiedName(grand), "element");
  const QString t = e.empty() ? QString() : GetMapAttribute(e.front(), "type");
  std::vector<xmlNode*> x;
  // The grandparent either names its type, whose declaration is then looked up, or holds the type
  // inline.
  if (!t.isEmpty()) {
    const auto c = schema.named(t, "complexType");
    if (!c.empty()) x = schema.select(c.front(), "xs:sequence/xs:element[@name = $a]", QStringLiteral("Extension"));
  } else if (!e.empty()) {
    x = schema.select(e.front(), "xs:complexType/xs:sequence/xs:element[@name = $a]", QStringLiteral("Extension"));
  }
  if (x.empty()) return nullptr;
  const QString u = GetMapAttribute(x.front(), "type");
  // The same choice one level down: the named type of "Extension", or the type written inside it.
  const auto d = !u.isEmpty() ? schema.select(nullptr, "//xs:complexType[@name = $a]/xs:sequence/xs:element[@name = $b]", u, b)
                              : schema.select(x.front(), "xs:complexType/xs:sequence/xs:element[@name = $a]", b);
  return first(d);
}

const xmlNode* declarationBelowParent(const SchemaDocument& schema, const xmlNode* parent, const QString& b) {
  QString p = localName(parent);
  // The plain name is tried first and the name with its prefix second; `p` keeps the one tried
  // last for the query at the end.
  auto e = schema.named(p, "element");
  if (e.empty()) {
    p = qualifiedName(parent);
    e = schema.named(p, "element");
  }
  QString t = e.empty() ? QString() : GetMapAttribute(e.front(), "type");
  std::vector<xmlNode*> d;
  if (!t.isEmpty()) {
    const char* path = "//xs:complexType[@name = $a]/xs:sequence/xs:element[@name = $b]";
    d = schema.select(nullptr, path, t, b);
    if (d.empty()) {
      // A second try without the prefix: "ns:AddressType" becomes "AddressType". A type without a
      // colon stays as it is, since indexOf() gives -1 and the cut starts at 0.
      t = t.mid(t.indexOf(QLatin1Char(':')) + 1);
      d = schema.select(nullptr, path, t, b);
    }
  } else {
    d = schema.select(nullptr, "//xs:element[@name = $a]/xs:complexType/xs:sequence/xs:element[@name = $b]", p, b);
  }
  return first(d);
}

// The declaration of the map element: the only one of its name, or the one its parent's
// type holds; the first one when the parent tells nothing.
const xmlNode* declarationOf(const SchemaDocument& schema, const xmlNode* node, const QString& b) {
  const auto& candidates = schema.named(b);
  if (candidates.empty()) return nullptr;
  // A name declared once needs no look at the parent, which saves the path queries for such
  // elements.
  if (candidates.size() == 1) return candidates.front();
  const xmlNode* parent = node->parent;
  const xmlNode* found = nullptr;
  if (parent && parent->type == XML_ELEMENT_NODE) {
    found = localName(parent) == QLatin1String("Extension") ? declarationBelowExtension(schema, node, b)
                                                            : declarationBelowParent(schema, parent, b);
  }
  return found ? found : candidates.front();
}

// Cuts decimals off instead of rounding them: "1'234.56" becomes "1234". A value that starts with
// the point has nothing in front to keep, so it is rounded instead.
QString integerCheck(QString& value) {
  value.remove(QLatin1Char('\''));
  value.remove(QLatin1Char(' '));
  const qsizetype point = value.indexOf(QLatin1Char('.'));
  if (point > 0) {
    value = value.left(point);
  } else if (point == 0) {
    value = roundedWhole(value);
  }
  QString message;
  if (!isNumber(value)) message = keyText("Es wird eine Zahl erwartet");
  if (core::gProjekt().Kanton() == QLatin1String("GR") && value != QLatin1String("0"))
    value = core::Trm(core::AufRunden(core::amountOf(value)));
  return message;
}

// Rounds decimals, unlike integerCheck(): "12.5" becomes 13 here and 12 there. The sign is tested
// after the rounding, so "0.4" turns into 0 and fails where a positive number is required, while 0
// passes otherwise.
QString unsignedCheck(QString& value, bool positive) {
  value.remove(QLatin1Char('\''));
  if (value.contains(QLatin1Char('.'))) value = roundedWhole(value);
  if (!isNumber(value)) return keyText("Es wird eine Zahl erwartet");
  const double number = core::numericValue(value);
  if (positive ? number <= 0 : number < 0) return keyText("Es wird eine positive Zahl erwartet");
  return {};
}

// A date without a clock time means midnight; "05.07.2023 8:30" becomes "2023-07-05T08:30:00". The
// value is changed only once both parts have been read, so a failure leaves the user's entry for
// the message.
QString dateTimeCheck(QString& value) {
  const QString text = value.trimmed();
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  const auto date = dateOf(blank < 0 ? text : text.left(blank));
  if (!date) return QStringLiteral("Es werden Datum und Uhrzeit erwartet.");
  QTime time(0, 0);
  if (blank >= 0) {
    const QString clock = text.mid(blank + 1).trimmed();
    time = QTime::fromString(clock, QStringLiteral("H:mm:ss"));
    if (!time.isValid()) time = QTime::fromString(clock, QStringLiteral("H:mm"));
    if (!time.isValid()) return QStringLiteral("Es werden Datum und Uhrzeit erwartet.");
  }
  value = isoDate(*date) + QLatin1Char('T') + time.toString(QStringLiteral("HH:mm:ss"));
  return {};
}

// The value with at least two digits (7 gives 07), for a value that is a number.
void twoDigits(QString& value) {
  if (!isNumber(value)) return;
  const QString whole = roundedWhole(value.trimmed());
  // The sign is set aside while filling, so that -7 gives "-07".
  const bool negative = whole.startsWith(QLatin1Char('-'));
  const QString digits = negative ? whole.mid(1) : whole;
  value = (negative ? QStringLiteral("-") : QString()) + digits.rightJustified(2, QLatin1Char('0'));
}

bool digitsOfLength(const QString& v, qsizetype from, qsizetype to) {
  return v.size() >= from && v.size() <= to && isNumber(v);
}

// This text is compared with the pattern in the schema and not run as an expression;
// IsEmailAddress() does the actual test. It must therefore match the schema's spelling character
// by character.
const QString& emailPattern() {
  static const QString atom = QStringLiteral("[A-Za-z0-9!#-'\\*\\+\\-/=\\?\\^_`\\{-~]");
  static const QString pattern = atom + QStringLiteral("+(\\.") + atom + QStringLiteral("+)*@") + atom +
                                 QStringLiteral("+(\\.") + atom + QStringLiteral("+)*");
  return pattern;
}

// One pattern of the restriction, recognised by its text: accepted or not, and whether the
// remaining patterns are still looked at.
bool patternAccepts(const QString& pattern, QString& value, QString& v, bool& stop) {
  if (pattern == QLatin1String("\\d{13}")) return digitsOfLength(v, 13, 13);
  if (pattern == QLatin1String("\\d{10,20}")) return digitsOfLength(v, 10, 20);
  if (pattern == QLatin1String("\\d{3,6}")) return digitsOfLength(v, 3, 6);
  if (pattern == QLatin1String("\\d{11}")) return digitsOfLength(v, 11, 11);
  if (pattern == QLatin1String("\\d\\d\\d\\.\\d\\d\\.\\d\\d\\d\\.\\d\\d\\d")) return true;
  if (pattern == QLatin1String("\\d\\d") || pattern == QLatin1String("\\d|\\d\\d")) {
    // A number is completed instead of being refused, and `v` follows so that the facets checked
    // later see the two digits.
    twoDigits(value);
    v = value;
    return true;
  }
  if (pattern == emailPattern()) return IsEmailAddress(value);
  if (pattern == QLatin1String("CHE[0-9]{9}")) {
    // The usual separators go first, so "CHE-123.456.789" becomes "CHE123456789", 12 characters
    // with nine digits after the prefix. The shortened form is also what gets written.
    value.remove(QLatin1Char('.'));
    value.remove(QLatin1Char('-'));
    value.remove(QLatin1Char(' '));
    v = value;
    return value.startsWith(QLatin1String("CHE")) && value.size() == 12 && isNumber(value.mid(3));
  }
  stop = true;
  return v == pattern;
}

bool isFacetKind(const xmlNode* n, const char* kind) { return xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(kind)); }

// True means that the value breaks the facet. The limits of both kinds are read up front, as a
// number for the comparisons and as a length for the counting facets.
bool facetFails(const xmlNode* facet, const QString& v) {
  const QString limit = GetMapAttribute(facet, "value");
  const double f = core::numericValue(limit);
  const double number = core::numericValue(v);
  const qsizetype length = limit.trimmed().toLongLong();
  if (isFacetKind(facet, "minExclusive")) return f >= number;
  if (isFacetKind(facet, "maxExclusive")) return f <= number;
  if (isFacetKind(facet, "minInclusive")) return f > number;
  if (isFacetKind(facet, "maxInclusive")) return f < number;
  if (isFacetKind(facet, "length")) return v.size() != length;
  if (isFacetKind(facet, "maxLength")) return v.size() > length;
  // A blank value passes here; whether an entry is required is decided by minOccurs in
  // CheckAgainstSchema().
  if (isFacetKind(facet, "minLength")) return !v.trimmed().isEmpty() && v.size() < length;
  if (isFacetKind(facet, "totalDigits")) return !v.trimmed().isEmpty() && v.size() > length;
  if (isFacetKind(facet, "fractionDigits")) {
    const qsizetype point = v.indexOf(QLatin1Char('.'));
    // Counts the characters behind the point: "12.345" has 6 - 2 - 1 = 3 and fails a limit of 2.
    // Without a point there is nothing to count.
    return point >= 0 && v.size() - point - 1 > length;
  }
  // An unknown facet does not refuse the value; only the internal mode reports it.
  if (core::runState().gInternalMode)
    core::MsgBoxVLM(QStringLiteral("Noch nicht gelistete Restriction: ") + qualifiedName(facet), 0, QString());
  return false;
}

}  // namespace

// The record array and the two texts have no influence on the result.
QString CheckMapValue(QString& value, QString& label, const RowArray&, const QString&, const QString&, const xmlNode* node) {
  return CheckAgainstSchema(value, label, node);
}

// The declaration's own attribute comes first, then that of the first element referring to it. A
// global declaration cannot carry minOccurs, so for such elements the value stands at the
// reference.
QString GetSchemaAttribute(const xmlNode* declaration, const QString& elementName, const SchemaDocument& schema,
                           const char* attribute) {
  const QString own = GetMapAttribute(declaration, attribute);
  if (!own.trimmed().isEmpty()) return own;
  const auto& refs = schema.referring(elementName);
  return refs.empty() ? QString() : GetMapAttribute(refs.front(), attribute);
}

// Returns the message for the user, or an empty text when the value passes. `value` may come back
// rewritten, and `label` is set as soon as a declaration is found, even if the check then fails.
QString CheckAgainstSchema(QString& value, QString& label, const xmlNode* node) {
  const auto& slot = mapXmlState().schema;
  if (!slot || !node || node->type != XML_ELEMENT_NODE) return {};
  const SchemaDocument& schema = *slot;
  try {
    // Finding a declaration takes several path queries, so the result is kept per map node in the
    // schema. A search without success is kept as well, with a null declaration.
    const SchemaDocument::Lookup* found = schema.remembered(node);
    if (!found) {
      SchemaDocument::Lookup lookup;
      const QString b = localName(node);
      lookup.declaration = declarationOf(schema, node, b);
      if (lookup.declaration) {
        const xmlNode* documentation = SchemaDocument::firstBelow(lookup.declaration, "annotation", "documentation");
        // The schema's documentation serves as the label shown to the user, and the element's name
        // stands in when there is none.
        lookup.label = documentation ? core::XmlDocument::text(documentation) : b;
        lookup.type = GetSchemaAttribute(lookup.declaration, b, schema, "type");
        lookup.minimum = GetSchemaAttribute(lookup.declaration, b, schema, "minOccurs");
        if (!lookup.type.isEmpty() && !lookup.type.startsWith(QLatin1String("xs:"))) {
          std::vector<xmlNode*> t = schema.named(lookup.type);
          // When several declarations share this name, the simple type is taken, because the
          // restriction is to be read from it.
          if (t.size() >= 2 && lookup.type == QLatin1String("Kanton")) t = schema.named(lookup.type, "simpleType");
          if (!t.empty()) lookup.typeDeclaration = t.front();
        }
      }
      schema.remember(node, std::move(lookup));
      // Read back from the schema, since the local one has been moved away.
      found = schema.remembered(node);
    }
    if (!found->declaration) return {};
    const xmlNode* declaration = found->declaration;
    label = found->label;
    const QString& type = found->type;
    const QString& minimum = found->minimum;

    if (value.isEmpty()) {
      // A missing minOccurs counts as required too, in line with the schema default of 1.
      if (minimum != QLatin1String("0")) return core::GetSprachText(QStringLiteral("Fehlende Eingabe"));
      return {};
    }

    QString message;
    // Types outside the "xs:" names are checked by their declared restriction; one whose
    // declaration was not found adds no check of its own. An empty type goes to CheckBaseType(),
    // which only trims the value.
    if (!type.isEmpty() && !type.startsWith(QLatin1String("xs:"))) {
      QString left;
      if (found->typeDeclaration && !CheckRestriction(value, left, found->typeDeclaration))
        message = restrictionFailure(value, left);
    } else {
      message = CheckBaseType(value, type);
    }
    if (message.isEmpty()) {
      QString left;
      // The element can hold a restriction of its own besides its type. It is checked on the value
      // as rewritten above, and only if that passed, so the user gets the first failure.
      if (!CheckRestriction(value, left, declaration)) message = restrictionFailure(value, left);
    }
    return message;
  } catch (const core::Error& error) {
    // An error during the check ends it without a message; only the internal mode shows it.
    if (core::runState().gInternalMode)
      core::MsgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0, QString());
    return {};
  }
}

// Brings the value into the spelling of the type and returns a message if that fails. Both the
// element's type and the base of a restriction come through here, and a type not listed is trimmed
// and accepted.
QString CheckBaseType(QString& value, const QString& type) {
  if (type == QLatin1String("xs:time")) return {};
  if (type == QLatin1String("xs:string") || type == QLatin1String("xs:token")) {
    value = value.trimmed();
    return {};
  }
  if (type == QLatin1String("xs:float") || type == QLatin1String("xs:decimal")) {
    // Apostrophes separate thousands in entries and are not allowed in schema numbers: "1'234.50"
    // becomes "1234.50".
    value.remove(QLatin1Char('\''));
    return isNumber(value) ? QString() : keyText("Es wird eine Zahl erwartet");
  }
  if (type == QLatin1String("xs:integer") || type == QLatin1String("ssk:moneyType1") || type == QLatin1String("xs:int") ||
      type == QLatin1String("xs:long"))
    return integerCheck(value);
  if (type == QLatin1String("xs:nonNegativeInteger") || type == QLatin1String("xs:unsignedInt") ||
      type == QLatin1String("xs:unsignedLong"))
    return unsignedCheck(value, false);
  if (type == QLatin1String("xs:positiveInteger")) return unsignedCheck(value, true);
  if (type == QLatin1String("xs:boolean")) {
    const QString t = value.trimmed();
    // Any entry other than 0 or FALSE counts as yes, so an "x" becomes "1". Blank, 0 and FALSE are
    // left as they stand.
    if (!t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0)
      value = QStringLiteral("1");
    return {};
  }
  if (type == QLatin1String("xs:dateTime")) return dateTimeCheck(value);
  if (type == QLatin1String("xs:gMonthDay")) {
    const auto date = dateOf(value);
    if (!date) return QStringLiteral("Es werden Datum im Format DD.MM erwartet.");
    // The schema writes a day without a year with two leading dashes: 5 July is "--07-05".
    value = date->toString(QStringLiteral("--MM-dd"));
    return {};
  }
  if (type == QLatin1String("xs:date")) {
    const QString t = value.trimmed();
    // A reference to a separate list, in either of two languages, may stand in place of a date. It
    // is cleared and accepted. Testing the first character spares the text look-ups for ordinary
    // dates.
    if (!t.isEmpty() && !t[0].isDigit() &&
        (t == core::GetSprachText(QStringLiteral("siehe Aufstellung"), 1) ||
         t == core::GetSprachText(QStringLiteral("siehe Aufstellung"), 2))) {
      value.clear();
      return {};
    }
    const auto date = dateOf(t);
    if (!date) return keyText("Es wird ein Datum erwartet");
    value = isoDate(*date);
    return {};
  }
  if (type == QLatin1String("xs:gYear")) {
    // With a point the entry may be a full date, of which the year is taken: "05.07.2023" gives
    // "2023". If it is no date, it is read as a year like an entry without a point.
    const auto date = value.contains(QLatin1Char('.')) ? dateOf(value) : std::nullopt;
    if (date) {
      value = QString::number(date->year());
    } else {
      value = core::Jahr1900(value);
    }
    if (value.isEmpty() || core::numericValue(value) == 0) return QStringLiteral("Es wird eine Jahreszahl erwartet.");
    return {};
  }
  // These types are accepted without trimming, unlike the unlisted ones below.
  if (type == QLatin1String("WertschriftenType") || type == QLatin1String("zh:securityDivestitureReasonType") ||
      type == QLatin1String("zh:securityAdditionReasonType"))
    return {};
  value = value.trimmed();
  return {};
}

// True when the value fits or when there is no restriction to check. `message` gets a reason only
// from the base type; a broken facet returns false and leaves it empty.
bool CheckRestriction(QString& value, QString& message, const xmlNode* declaration) {
  const auto& slot = mapXmlState().schema;
  if (!slot || !declaration) return true;
  // An element holds its restriction inside a simpleType, whereas a type declaration holds it
  // directly, so both places are tried.
  const xmlNode* restriction = SchemaDocument::firstBelow(declaration, "simpleType", "restriction");
  if (!restriction) restriction = SchemaDocument::firstBelow(declaration, "restriction");
  if (!restriction) return true;

  const QString base = GetMapAttribute(restriction, "base");
  if (!base.isEmpty()) {
    // The base type goes first because it rewrites the value: the facets then see "2023-07-05" and
    // not the date as entered.
    message = CheckBaseType(value, base);
    if (!message.isEmpty()) return false;
  }
  std::vector<const xmlNode*> children;
  for (const xmlNode* c = restriction->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) children.push_back(c);
  if (children.empty()) return true;

  // The facets are tested on this copy, so removing white space for the comparison does not alter
  // the value to be written.
  QString v = value;
  for (const xmlNode* c : children)
    if (isFacetKind(c, "whiteSpace") && GetMapAttribute(c, "value") == QLatin1String("collapse"))
      v.removeIf([](QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n'; });

  bool result = true;
  bool hasEnumeration = false;
  bool inEnumeration = false;
  bool hasPattern = false;
  // One matching enumeration entry is enough, so all of them are read before the result is
  // decided. An empty text is not held against the list.
  for (const xmlNode* c : children) {
    if (isFacetKind(c, "enumeration")) {
      hasEnumeration = true;
      if (v == GetMapAttribute(c, "value")) inEnumeration = true;
    } else if (isFacetKind(c, "pattern")) {
      hasPattern = true;
    }
  }
  if (hasEnumeration && !v.isEmpty()) result = inEnumeration;
  if (hasPattern) {
    result = false;
    for (const xmlNode* c : children) {
      if (!isFacetKind(c, "pattern")) continue;
      bool stop = false;
      // Patterns are alternatives, and the first that accepts ends the search. `value` and `v` can
      // both change here, which is why the length facets are tested after this loop.
      if (patternAccepts(GetMapAttribute(c, "value"), value, v, stop)) {
        result = true;
        break;
      }
      if (stop) break;
    }
  }
  for (const xmlNode* c : children) {
    if (isFacetKind(c, "whiteSpace") || isFacetKind(c, "enumeration") || isFacetKind(c, "pattern") ||
        isFacetKind(c, "annotation"))
      continue;
    // These facets must all hold; one that fails settles the result, and none can turn it back to
    // true.
    if (facetFails(c, v)) result = false;
  }
  return result;
}

// Takes only unaccented letters, digits and the listed signs, so an umlaut fails. An empty text
// passes; IsDotAtom() refuses it beforehand.
bool IsAtomText(const QString& text) {
  static const QString specials = QStringLiteral("!#$%&'*+-/=?^_{|}~`");
  for (const QChar c : text) {
    const ushort u = c.unicode();
    const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || specials.contains(c);
    if (!ok) return false;
  }
  return true;
}

bool IsDotAtom(const QString& text) {
  if (text.isEmpty()) return false;
  // A point at the start or end, or two in a row, leaves an empty piece and is refused: "a..b"
  // splits into "a", "" and "b".
  for (const QString& piece : text.split(QLatin1Char('.')))
    if (piece.isEmpty() || !IsAtomText(piece)) return false;
  return true;
}

// Splits at the first "@" and needs text on both sides. A second "@" falls into the right part and
// fails there, as it is not among the allowed signs. The right part needs no point, so "a@b"
// passes.
bool IsEmailAddress(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  if (at <= 0) return false;
  return IsDotAtom(text.left(at)) && IsDotAtom(text.mid(at + 1));
}

}  // namespace exchange
