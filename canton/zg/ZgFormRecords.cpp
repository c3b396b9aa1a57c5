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

#include <algorithm>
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

// A number of the map's items; one out of range counts as 0.
// The stored values of the group's pages can be read; a page whose values cannot is named,
// as the barcode would carry it empty.
bool valuesReadable(const QString& group, const QString& formCode) {
  const core::TaxForm* form = core::gTaxForms().Item(group + QLatin1Char(' ') + formCode + QLatin1Char('A'));
  const QString letters = form ? form->Pages : QStringLiteral("A");
  bool readable = true;
  for (const QChar letter : letters) {
    if (letter == QLatin1Char('-')) continue;
    if (core::ReadRecForm(QString(letter), group, QStringLiteral("FORMULARE")).ok()) continue;
    const QString page = group + QLatin1Char(' ') + letter;
    if (!unreadable().contains(page)) unreadable() << page;
    readable = false;
  }
  return readable;
}

int number(const QString& text) {
  const double value = core::numericValue(text);
  return std::isfinite(value) && std::abs(value) < 1e9 ? static_cast<int>(value) : 0;
}

}  // namespace

QStringList takeUnreadablePages() { return std::exchange(unreadable(), {}); }

ZgFormScheme zgFormScheme(const core::BarcodeMapNode& entry) {
  const QStringList sequences = entry.headerValue(1).split(kBar);
  const QStringList counts = entry.headerValue(2).split(kBar);
  const QString groupList = entry.headerValue(4);
  const QStringList keys = groupList.split(kBar);
  ZgFormScheme scheme;
  scheme.running = number(counts.value(0));
  int groups = 1;
  const bool singleGroup = groupList.size() == 3;
  if (singleGroup) {
    scheme.keys = QStringList{groupList};
  } else if (counts.size() > 1) {
    // A count beyond the list names groups without a key: they are left out.
    groups = std::min(number(counts.value(1)), static_cast<int>(keys.size()));
    scheme.stepsRunning = true;
  } else {
    groups = static_cast<int>(std::lround(groupList.size() / 7.0));
  }
  if (scheme.keys.isEmpty())
    for (int g = 0; g < groups; ++g) scheme.keys << keys.value(g);
  // Several sequence numbers make as many passes, each from its own number.
  if (singleGroup || scheme.stepsRunning)
    for (const QString& sequence : sequences) scheme.sequences.push_back(number(sequence));
  else
    scheme.sequences.push_back(number(sequences.value(0)));
  return scheme;
}

void XmlFormulareSchreiben(const core::BarcodeMapNode& entry) {
  const QString formNumber = entry.headerValue(0);
  const int kind = number(formNumber);
  const QString title = entry.headerValue(3);
  const QString formCode = entry.headerValue(5);

  const bool forceWrite = kind == 100 && (hasState(QStringLiteral("A"), QStringLiteral("WJV")) ||
                                          hasState(QStringLiteral("A"), QStringLiteral("SJV")));

  const ZgFormScheme scheme = zgFormScheme(entry);
  const int groups = static_cast<int>(scheme.keys.size());
  int sequence = 0;
  int running = scheme.running;
  bool firstGroup = true;
  for (const int passSequence : scheme.sequences) {
    sequence = passSequence;
    for (int g = 0; g < groups; ++g) {
      const QString& key = scheme.keys.at(g);
      const QString group = key.left(3);
      const bool first = std::exchange(firstGroup, false);
      if (!(forceWrite || hasData(group, formCode)) || !valuesReadable(group, formCode)) continue;
      // Entry 300 leaves out its very first group when page 4 asks for no divisional
      // accounts; the main return is read for it only when that group would be written.
      if (first && kind == 300 && CheckSeite4(false)) continue;
      exchange::startFormBlock(formNumber, sequence, QString::number(running), title);
      const bool written = exchange::XmlFormularDatenSchreiben(entry, g + 1, groups, key, sequence, title);
      exchange::endFormBlock();
      if (!written) continue;
      if (scheme.stepsRunning)
        ++running;
      else
        ++sequence;
    }
  }
}

}  // namespace canton::zg
