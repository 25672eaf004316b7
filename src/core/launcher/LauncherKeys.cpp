/*
 * Maps entries 0..35 to the keys 0-9 and A-Z and back.
 */
#include "core/launcher/LauncherKeys.h"

namespace rz {
namespace {

char KeyOf(int entry) {
  // '\0' means no key, which the label functions turn into an empty string.
  if (entry < 0 || entry >= kKeyedEntries) return '\0';
  // Entry 10 is 'A', 35 is 'Z'.
  return entry < 10 ? static_cast<char>('0' + entry) : static_cast<char>('A' + entry - 10);
}

}  // namespace

std::string RowLabel(int entry) {
  const char key = KeyOf(entry);
  return key ? std::string("  ") + key : std::string();
}

std::string ItemPrefix(int entry) {
  const char key = KeyOf(entry);
  return key ? key + std::string(")  ") : std::string();
}

int EntryForKey(char key) {
  if (key >= '0' && key <= '9') return key - '0';
  // Lower case is folded, so 'b' and 'B' both give 11.
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key >= 'A' && key <= 'Z') return key - 'A' + 10;
  return -1;
}

}  // namespace rz
