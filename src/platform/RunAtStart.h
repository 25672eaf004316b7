#pragma once
// Starting with the desktop session: an XDG autostart entry
// $XDG_CONFIG_HOME/autostart/<name>.desktop whose Exec holds the quoted
// program path. The entry is the program's only trace there: it is written
// whole or removed, never edited.
#include <QString>

namespace rz {

inline constexpr char kRunAtStartName[] = "Rezur_Zelvano";

// True when the entry exists and starts a program.
bool IsRunAtStart(const QString& name);
// A non-empty path writes the entry (replacing whatever it held); an empty
// path removes it. Throws EWriteError, with the system's reason, when the
// entry can be neither written nor removed.
void SetRunAtStart(const QString& name, const QString& path);

// The Exec value that starts path with no arguments: the path in double
// quotes, with the characters the desktop entry format reserves escaped.
QString DesktopExecQuoted(const QString& path);

}  // namespace rz
