#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The decision whether a return belongs to this build, the in-place switch of the return
// type or gross-up, and the hand-over of the return to the build of its canton and year.
namespace shell {

// The cantons searched for an installed build, in order.
inline constexpr char16_t kKantonListe[] =
    u"AG¦AI¦AR¦BE¦BL¦BS¦FR¦GE¦GL¦GR¦JU¦LU¦NE¦NW¦OW¦SG¦SH¦SO¦SZ¦TG¦TI¦UR¦VD¦VS¦ZG¦ZH¦FL¦";
QStringList Kantone();

// True: this build handles the return and the caller goes on. False: the caller stops; the
// program may be ending. An empty key takes the current menu entry's key, written back.
bool SwitchProgram(bool anyCanton, bool noSave, QString& key, bool fromChooser);

// The program file of a build ("PGMS/FISKJZH15" in the program folder), found without regard
// to case; "" for a canton outside the list.
QString ProgramFile(const QString& kanton, int yy);

// Starts a program detached with its arguments, no shell between; true when it started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter& programStarter();
void resetProgramStarter();
bool StartProgram(const QString& program, const QStringList& arguments);

// Closes the form-data and client databases before another program opens them; reopens them
// after a failed start.
struct ClosedDatabases {
  bool kundeDb = false;
  bool projDb = false;
};
ClosedDatabases CloseDatabases();
void ReopenDatabases(const ClosedDatabases& closed);

}  // namespace shell
