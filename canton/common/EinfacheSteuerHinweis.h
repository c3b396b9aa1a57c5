#pragma once

#include <QString>

class QLabel;

// The hint beside a tax window's simple state tax that says how the profit tax and the capital
// tax form it, so that a capital tax left out of the totals is not taken for a fault.
namespace canton {

enum class EinfacheSteuerRegel { Groessere, Summe };

QString EinfacheSteuerHinweis(EinfacheSteuerRegel regel);

// Shows the hint of the rule on the label; without a rule the label is hidden.
void EinfacheSteuerHinweisZeigen(QLabel& label, const QString& hinweis);

}  // namespace canton
