#pragma once
// Where this run keeps its data files: beside the program file when that
// folder is writable, else in $XDG_DATA_HOME/rezur-zelvano/.
#include "core/paths/AppPaths.h"

namespace rz {

AppPaths LocateDataFiles();

}  // namespace rz
