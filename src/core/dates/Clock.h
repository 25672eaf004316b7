#pragma once
// "Now" and "today" for the whole program. Tests set a fixed instant; the
// program reads the local wall clock.
#include <optional>

#include "core/dates/Utildate.h"

namespace rz {

// Local date and time, to the millisecond.
TDateTime Now();
// The whole day of Now().
TDateTime Today();
// A fixed instant for tests; nullopt goes back to the wall clock.
void SetTestNow(std::optional<TDateTime> instant);

}  // namespace rz
