#pragma once
// Setting a new access password touches two files: the password record in
// the options file and every encrypted note's text in the notes file.
#include <cstdint>
#include <functional>

#include "core/password/PasswordState.h"

namespace rz {

// Makes password the stored one, so that the stored password opens every
// encrypted note whatever moment a kill lands. rescramble(p) writes the text
// of every encrypted note under p (with its key check, see TextKeyCheck) in
// one replacement of the notes file. Throws EWriteError with the old password
// still in force.
void ChangePassword(PasswordState& state, std::uint16_t password,
                    const std::function<void(std::uint16_t)>& rescramble);

}  // namespace rz
