#include "core/password/PasswordChange.h"

#include "core/errors/Errors.h"

namespace rz {

// The notes go first, each with a check of its new key: a kill before the
// record is written leaves the old password stored and notes that say they
// are under another one, which the next start writes back under the stored
// password (NotesStore::RescrambleToPassword). Notes without a check (from
// an earlier version) get one with this first write, so no order of kills
// can strand them.
void ChangePassword(PasswordState& state, std::uint16_t password,
                    const std::function<void(std::uint16_t)>& rescramble) {
  const std::uint16_t old = state.GetPassword();
  if (old == password) return;
  rescramble(password);
  try {
    state.SetPassword(password);
  } catch (const EWriteError&) {
    try {
      rescramble(old);
    } catch (const EWriteError&) {
      // The checks written with the notes let the next start put them back.
    }
    throw;
  }
}

}  // namespace rz
