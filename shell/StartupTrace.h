#pragma once

#include <QString>
#include <QStringList>

// The procedures and services the start-up called, in the order it called them; the tests
// read it to check the sequence of the start.
namespace shell {

void trace(const QString& name);
const QStringList& startupTrace();
void resetStartupTrace();

}  // namespace shell
