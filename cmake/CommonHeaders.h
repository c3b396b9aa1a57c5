// The headers most of our files include, compiled once per larger target when FISKARO_PCH is
// on. Each Qt module's part is taken only where the target links that module.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#if __has_include(<QSqlQuery>)
#include <QSqlDatabase>
#include <QSqlQuery>
#endif

#if __has_include(<QWidget>)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#endif

#if __has_include(<QTest>)
#include <QTest>
#endif
