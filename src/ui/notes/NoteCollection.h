#pragma once
// Every note window that exists, in the order of creation. A window joins when
// it is built and leaves when it is destroyed; hiding changes nothing.
#include <vector>

namespace rz {

class TFormNewRezur;

class NoteCollection {
 public:
  // Oldest first. Copy it before closing windows that destroy themselves.
  static const std::vector<TFormNewRezur*>& Notes();
  static void Join(TFormNewRezur* note);
  static void Leave(TFormNewRezur* note);

 private:
  static std::vector<TFormNewRezur*>& List();
};

}  // namespace rz
