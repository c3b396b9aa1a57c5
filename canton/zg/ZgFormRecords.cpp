// The form blocks of the Zug barcode text: for each form entry of the barcode map the groups
// whose pages have a state get a block "<FB>…<FD>", their value records and "<FE>". Entry 300
// leaves out its first group when page 4 of the main return needs no divisional accounts;
// entry 100 is written also when only the receivables sheet has been worked on.
#include "canton/zg/ZgBarcode.h"

#include "core/FormRows.h"
#include "core/NumericValue.h"
#include "core/TaxForms.h"
#include "exchange/BarcodeStream.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace canton::zg {
namespace {

const QString kBar = QStringLiteral("¦");

QStringList& unreadable() {
  static QStringList pages;
  return pages;
}

// A state that cannot be read is named: the page would be left out of the barcode unseen.
bool hasState(const QString& letter, const QString& group) {
  const platform::DbResult<QString> state = core::ReadRecForm(letter, group, QStringLiteral("ZUSTAND"));
  if (!state.ok()) {
    const QString page = group + QLatin1Char(' ') + letter;
    if (!unreadable().contains(page)) unreadable() << page;
    return false;
  }
  return !state->trimmed().isEmpty();
}

// Page A of the group has a state, or one of its pages B, C and D that the form has.
bool hasData(const QString& group, const QString& formCode) {
  if (hasState(QStringLiteral("A"), group)) return true;
  const core::TaxForm* form = core::gTaxForms().Item(group + QLatin1Char(' ') + formCode + QLatin1Char('A'));
  if (!form) return false;
  for (const QChar letter : {QLatin1Char('B'), QLatin1Char('C'), QLatin1Char('D')})
    if (form->Pages.contains(letter) && hasState(QString(letter), group)) return true;
  return false;
}

int number(const QString& text) { return static_cast<int>(core::numericValue(text)); }

}  // namespace

QStringList takeUnreadablePages() { return std::exchange(unreadable(), {}); }

void XmlFormulareSchreiben(const core::BarcodeMapNode& entry) {
  const QString formNumber = entry.headerValue(0);
  const int kind = number(formNumber);
  const QStringList sequences = entry.headerValue(1).split(kBar);
  const QStringList counts = entry.headerValue(2).split(kBar);
  const QString title = entry.headerValue(3);
  const QString groupList = entry.headerValue(4);
  const QString formCode = entry.headerValue(5);

  bool skipFirst = kind == 300 && CheckSeite4(false);
  const bool forceWrite = kind == 100 && (hasState(QStringLiteral("A"), QStringLiteral("WJV")) ||
                                          hasState(QStringLiteral("A"), QStringLiteral("SJV")));

  // Which number steps after a written block, the passes and the groups of each pass.
  const bool singleGroup = groupList.size() == 3;
  const bool twoCounts = !singleGroup && counts.size() > 1;
  int sequence = number(sequences.value(0));
  int running = number(counts.value(0));
  int groups = 1;
  int passes = 1;
  if (singleGroup) {
    passes = static_cast<int>(sequences.size());
  } else if (twoCounts) {
    groups = number(counts.value(1));
    passes = static_cast<int>(sequences.size());
  } else {
    groups = static_cast<int>(std::lround(groupList.size() / 7.0));
  }
  const QStringList keys = groupList.split(kBar);

  for (int p = 0; p < passes; ++p) {
    if (passes > 1) sequence = number(sequences.value(p));
    for (int g = 0; g < groups; ++g) {
      if (g > 0) skipFirst = false;
      const QString key = singleGroup ? groupList : keys.value(g);
      const QString group = key.left(3);
      if (skipFirst || !(forceWrite || hasData(group, formCode))) continue;
      exchange::startFormBlock(formNumber, sequence, QString::number(running), title);
      const bool written = exchange::XmlFormularDatenSchreiben(entry, g + 1, groups, key, sequence, title);
      exchange::endFormBlock();
      if (!written) continue;
      if (twoCounts)
        ++running;
      else
        ++sequence;
    }
  }
}

}  // namespace canton::zg
