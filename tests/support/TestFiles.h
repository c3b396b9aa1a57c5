#pragma once

#include <QString>

class QWidget;

namespace testing_support {

// Copies a folder with everything below it; false when a part could not be copied.
bool copyTree(const QString& from, const QString& to);

// Shows the widget and saves a picture of it as name in the folder FISKARO_SCREENSHOTS names;
// does nothing without that variable.
void saveScreenshot(QWidget& w, const QString& name);

}  // namespace testing_support
