#pragma once
// A note's print button: the note previewed as a printed page, from which
// the user prints it or saves it as PDF.

namespace rz {

class TFormNewRezur;

// Returns once the user has closed the preview.
void PrintNote(TFormNewRezur& note);

}  // namespace rz
