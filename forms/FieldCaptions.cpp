/*
 * Reads a caption table into a map keyed by page and field code, and picks the caption a tool tip
 * should show at a point on the page. CaptionsOfCurrentPage() finds the table and parses it,
 * page() reduces it to one page keyed by field code, and CaptionTip() takes a map of that form. A
 * table that cannot be found or read ends as an empty set, for which CaptionTip() returns an empty
 * string at once.
 */
#include "forms/FieldCaptions.h"

#include "core/TaxForms.h"
#include "forms/PagePaths.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QRegularExpression>

namespace forms {
namespace {

const QChar kEllipsis(0x2026);

// The last letter of Name and the index padded to three digits: "VA" with index 6 gives "A006",
// the form the table uses.
QString codeOf(const Eingaben& field) {
  return QString(field.Name.right(1)) + QStringLiteral("%1").arg(field.Index, 3, 10, QLatin1Char('0'));
}

// The right and bottom edges are outside, so a point on the border of two touching boxes belongs
// to one of them only.
bool inside(QPointF p, float x, float y, float x2, float y2) {
  return p.x() >= x && p.x() < x2 && p.y() >= y && p.y() < y2;
}

// The texts the page draws, with the captions among them.
bool shownWhole(const PageContent& content, const QString& caption) {
  // Whole texts are compared, case included, and one match anywhere on the page is enough,
  // whichever field it stands beside.
  for (const auto* texts : {&content.colTexte, &content.colTexte2})
    for (const Texte& text : *texts)
      if (text.Text == caption) return true;
  return false;
}

}  // namespace

FieldCaptions::Parsed FieldCaptions::parse(const QByteArray& text) {
  static const QRegularExpression line(QStringLiteral("^([A-Z0-9]{3})\\s+([ANR][0-9]{3})\\s+(\\S.*)$"));
  Parsed result;
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Trimming also removes the carriage return of a Windows line end.
    const QString trimmed = lines[i].trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
    const auto fail = [&](const QString& why) {
      // One bad line discards the entries read before it, so a caller gets the whole table or none
      // of it.
      result.captions.entries_.clear();
      result.error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
      return result;
    };
    const QRegularExpressionMatch match = line.match(trimmed);
    if (!match.hasMatch()) return fail(QStringLiteral("not a page code, a field code and a caption"));
    const QString caption = match.captured(3);
    if (caption.contains(QLatin1Char('|'))) return fail(QStringLiteral("a caption holds no \"|\""));
    for (const QChar c : caption)
      if (c.unicode() < 0x20) return fail(QStringLiteral("a caption holds no control characters"));
    if (!platform::win1252::canEncode(caption)) return fail(QStringLiteral("a character outside Windows-1252"));
    const QString key = match.captured(1) + QLatin1Char(' ') + match.captured(2);
    // emplace() leaves an existing key alone and reports false, so a duplicate is an error and
    // does not replace the first caption.
    if (!result.captions.entries_.emplace(key, caption).second) return fail(key + QStringLiteral(" has a caption already"));
  }
  return result;
}

QString FieldCaptions::caption(const QString& pageCode, const QString& fieldCode) const {
  const auto it = entries_.find(pageCode + QLatin1Char(' ') + fieldCode);
  return it == entries_.end() ? QString() : it->second;
}

std::map<QString, QString> FieldCaptions::page(const QString& pageCode) const {
  std::map<QString, QString> captions;
  const QString prefix = pageCode + QLatin1Char(' ');
  // The map is sorted, so the keys of one page follow each other from lower_bound(). The space in
  // the prefix keeps a shorter page code from matching a longer one; cutting the prefix turns "GHA
  // A006" into "A006".
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.startsWith(prefix); ++it)
    captions.emplace(it->first.mid(prefix.size()), it->second);
  return captions;
}

FieldCaptions CaptionsOfCurrentPage() {
  const core::TaxForm& form = core::gTaxForm();
  const QString description = MMFPath();
  const QString page = form.Name + form.page + QStringLiteral(".MMF");
  if (!description.endsWith(page, Qt::CaseInsensitive)) return {};
  // The cut goes by length because the match above ignores case: "GE15GHA.MMF" without the seven
  // characters of "GHA.MMF" leaves "GE15".
  QFile file(platform::resolvePath(description.chopped(page.size()) + QStringLiteral("Captions.txt")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return FieldCaptions::parse(file.readAll()).captions;
}

// Fields are tried in the order of the three collections and the first hit wins; a field whose
// caption is already shown whole is passed over and the search goes on.
QString CaptionTip(const PageContent& content, const std::map<QString, QString>& pageCaptions, QPointF pageMm) {
  if (pageCaptions.empty()) return {};
  for (const auto* fields : {&content.colVA, &content.colVN, &content.colVR}) {
    for (const Eingaben& field : *fields) {
      const auto caption = pageCaptions.find(codeOf(field));
      if (caption == pageCaptions.end() || caption->second == FieldCaptions::kNotOffered) continue;
      const bool overField = field.Visible != 0 && inside(pageMm, field.X, field.Y, field.X2, field.Y2);
      // The cut caption stands left of its field, in the field's row.
      bool overCaption = false;
      for (const Texte& text : content.colTexte) {
        // The text without its ellipsis must begin the caption, as "Début de…" does for "Début de
        // l'exercice".
        if (!text.Text.endsWith(kEllipsis) || !caption->second.startsWith(text.Text.chopped(1))) continue;
        // The 0.01 mm absorbs rounding where the text ends at the field's left edge. The rows must
        // overlap: a text from 10 to 14 fits a field from 12 to 16, but not one that starts at 14.
        if (text.X2 <= field.X + 0.01f && text.Y < field.Y2 && field.Y < text.Y2 && inside(pageMm, text.X, text.Y, text.X2, text.Y2))
          overCaption = true;
      }
      if ((overField || overCaption) && !shownWhole(content, caption->second)) return caption->second;
    }
  }
  return {};
}

}  // namespace forms
