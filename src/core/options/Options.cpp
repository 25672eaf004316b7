/*
 * Maps each option to its section and key in the options file and converts it to and from text.
 * Every read goes through Read with a default, so a missing key yields that default. Settings that
 * belong together hand their writes to the profile file's WriteAsOne as one batch, and lone keys
 * are written one at a time.
 */
#include "core/options/Options.h"

#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr std::string_view kInicio = "INICIO";
constexpr std::string_view kPosicion = "POSICION";
constexpr std::string_view kGeneral = "GENERAL";
constexpr std::string_view kMailOut = "MAILOUT";
constexpr std::string_view kColores = "COLORES";
constexpr std::string_view kVisual = "VISUAL";

// Button 5 gives the key "005".
std::string PaletteKey(int button) { return ZeroPadded(button, 3); }

}  // namespace

std::string BoolToString(bool value, bool longForm) {
  if (longForm) return value ? "Si" : "No";
  return value ? "S" : "N";
}

// Any text starting with s or S counts as yes, so "S", "Si" and "si" are all yes; empty text and
// everything else are no.
bool StringToBool(std::string_view text) { return !text.empty() && UpperChar(text[0]) == 'S'; }

// Unreadable text becomes 0, and 0 becomes 100. On a 1024 by 768 screen a stored 800 is at least
// the height, so the margin becomes 768 / 3 = 256.
int EdgeMarginFromText(std::string_view text, int screenWidth, int screenHeight) {
  int margin = StrToIntDef(text, 0);
  if (margin == 0) margin = 100;
  if (margin >= screenWidth || margin >= screenHeight) margin = screenHeight / 3;
  return margin;
}

OptionsFile::OptionsFile(std::string_view basePath)
    : file_(IniFileName(basePath, kOptionsExtension)) {}

std::string OptionsFile::Read(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
  return file_.ReadValue(section, key, defaultValue);
}

// The default goes in as "S" or "N", and the result is compared with "S" exactly. A stored "Si"
// therefore reads as no here, unlike with StringToBool.
bool OptionsFile::ReadYesNo(std::string_view key, bool defaultValue) const {
  return Read(kInicio, key, BoolToString(defaultValue)) == "S";
}

void OptionsFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  file_.WriteValue(section, key, value);
}

StartOptions OptionsFile::ReadStartOptions(int screenWidth, int screenHeight) const {
  // The defaults come from StartOptions' own member initialisers, so changing one there changes
  // what a missing key reads as.
  const StartOptions defaults;
  StartOptions o;
  o.openAtStart = ReadYesNo("ABRIRPOSIT", defaults.openAtStart);
  o.openTodayOnly = ReadYesNo("ABRIRPOSITDELDIA", defaults.openTodayOnly);
  o.edgeAttraction = ReadYesNo("ATRACCION", defaults.edgeAttraction);
  o.edgeMargin = ReadEdgeMargin(screenWidth, screenHeight);
  o.showHints = ReadYesNo("MOSTRARAYUDA", defaults.showHints);
  o.noteButtonsVisible = ReadYesNo("BOTONESVISIBLES", defaults.noteButtonsVisible);
  o.dateVisible = ReadYesNo("FECHAVISIBLE", defaults.dateVisible);
  o.execButtonVisible = ReadYesNo("ACTIVAREXES", defaults.execButtonVisible);
  o.foldersButtonVisible = ReadYesNo("ACTIVARFOLDERS", defaults.foldersButtonVisible);
  o.autoMenus = ReadYesNo("ACTIVARMENUAUTO", defaults.autoMenus);
  return o;
}

int OptionsFile::ReadEdgeMargin(int screenWidth, int screenHeight) const {
  return EdgeMarginFromText(Read(kInicio, "CAMPO", "0"), screenWidth, screenHeight);
}

void OptionsFile::WriteStartOptions(const StartOptions& o) {
  // All ten keys are written inside one WriteAsOne call, under the same keys ReadStartOptions
  // reads.
  file_.WriteAsOne([&] {
    Write(kInicio, "ABRIRPOSIT", BoolToString(o.openAtStart));
    Write(kInicio, "ABRIRPOSITDELDIA", BoolToString(o.openTodayOnly));
    Write(kInicio, "ATRACCION", BoolToString(o.edgeAttraction));
    Write(kInicio, "CAMPO", std::to_string(o.edgeMargin));
    Write(kInicio, "MOSTRARAYUDA", BoolToString(o.showHints));
    Write(kInicio, "BOTONESVISIBLES", BoolToString(o.noteButtonsVisible));
    Write(kInicio, "FECHAVISIBLE", BoolToString(o.dateVisible));
    Write(kInicio, "ACTIVAREXES", BoolToString(o.execButtonVisible));
    Write(kInicio, "ACTIVARFOLDERS", BoolToString(o.foldersButtonVisible));
    Write(kInicio, "ACTIVARMENUAUTO", BoolToString(o.autoMenus));
  });
}

ScreenPoint OptionsFile::ReadToolbarPosition() const {
  // A missing or non-integer coordinate falls back to 10.
  return {StrToIntDef(Read(kPosicion, "POSX", "10"), 10),
          StrToIntDef(Read(kPosicion, "POSY", "10"), 10)};
}

void OptionsFile::WriteToolbarPosition(ScreenPoint position) {
  file_.WriteAsOne([&] {
    Write(kPosicion, "POSX", std::to_string(position.x));
    Write(kPosicion, "POSY", std::to_string(position.y));
  });
}

bool OptionsFile::ReadSortIcons() const { return StringToBool(Read(kGeneral, "SortIcons", "N")); }

void OptionsFile::WriteSortIcons(bool sortByType) {
  Write(kGeneral, "SortIcons", BoolToString(sortByType));
}

MailSettings OptionsFile::ReadMailSettings() const {
  return {Read(kMailOut, "Host", ""), Read(kMailOut, "EMail", ""), Read(kMailOut, "Name", ""),
          Read(kMailOut, "Port", "")};
}

void OptionsFile::WriteMailSettings(const MailSettings& mail) {
  file_.WriteAsOne([&] {
    Write(kMailOut, "Host", mail.host);
    Write(kMailOut, "EMail", mail.address);
    Write(kMailOut, "Name", mail.name);
    Write(kMailOut, "Port", mail.port);
  });
}

TColor OptionsFile::ReadPaletteColor(int button) const {
  // An unset button reads as kNoteYellow; stored text that is not a colour throws EConvertError
  // out of StringToColor.
  return StringToColor(Read(kColores, PaletteKey(button), ColorToString(kNoteYellow)));
}

void OptionsFile::WritePaletteColor(int button, TColor color) {
  Write(kColores, PaletteKey(button), ColorToString(color));
}

// An absent key reads as empty, which PasswordState::GetPassword takes as password 0, meaning
// none.
std::string OptionsFile::ReadPasswordRecord() const { return Read(kVisual, "TIPO", ""); }

void OptionsFile::WritePasswordRecord(std::string_view record) { Write(kVisual, "TIPO", record); }

}  // namespace rz
