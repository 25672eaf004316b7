#pragma once
// The options file <AppDir><AppBaseName>.OPC: every key, its default and its
// text form. Each call reads or writes through a profile file, which holds
// nothing open between two calls.
#include <string>
#include <string_view>

#include "core/options/ColorText.h"
#include "core/profile/ProfileFile.h"

namespace rz {

inline constexpr std::string_view kOptionsExtension = "OPC";

// "S"/"N", or "Si"/"No" in the long form.
std::string BoolToString(bool value, bool longForm = false);
// Yes when the first character, upper-cased, is "S".
bool StringToBool(std::string_view text);

// The settings read once at start and written together by the configuration window.
struct StartOptions {
  bool openAtStart = true;           // ABRIRPOSIT
  bool openTodayOnly = true;         // ABRIRPOSITDELDIA
  bool edgeAttraction = true;        // ATRACCION
  int edgeMargin = 100;              // CAMPO
  bool showHints = true;             // MOSTRARAYUDA
  bool noteButtonsVisible = true;    // BOTONESVISIBLES
  bool dateVisible = true;           // FECHAVISIBLE
  bool execButtonVisible = true;     // ACTIVAREXES
  bool foldersButtonVisible = true;  // ACTIVARFOLDERS
  bool autoMenus = false;            // ACTIVARMENUAUTO
};

struct MailSettings {
  std::string host;     // MAILOUT Host
  std::string address;  // MAILOUT EMail
  std::string name;     // MAILOUT Name
  std::string port;     // MAILOUT Port
};

struct ScreenPoint {
  int x = 10;
  int y = 10;
};

// The snapping distance: 0 or unreadable gives 100; a value as large as the
// screen gives a third of the screen height.
int EdgeMarginFromText(std::string_view text, int screenWidth, int screenHeight);

class OptionsFile {
 public:
  // The options file beside basePath, read afresh.
  explicit OptionsFile(std::string_view basePath);
  // The options file its owner shares.
  explicit OptionsFile(ProfileFile file) : file_(std::move(file)) {}

  StartOptions ReadStartOptions(int screenWidth, int screenHeight) const;
  int ReadEdgeMargin(int screenWidth, int screenHeight) const;
  void WriteStartOptions(const StartOptions& options);

  ScreenPoint ReadToolbarPosition() const;
  void WriteToolbarPosition(ScreenPoint position);

  bool ReadSortIcons() const;
  void WriteSortIcons(bool sortByType);

  MailSettings ReadMailSettings() const;
  void WriteMailSettings(const MailSettings& mail);

  // Palette button n (1 to 8) is stored under "001" to "008". Reading throws
  // EConvertError when the stored text is not a colour.
  TColor ReadPaletteColor(int button) const;
  void WritePaletteColor(int button, TColor color);

  // The scrambled access password record; empty means no password.
  std::string ReadPasswordRecord() const;
  void WritePasswordRecord(std::string_view record);

 private:
  std::string Read(std::string_view section, std::string_view key,
                   std::string_view defaultValue) const;
  bool ReadYesNo(std::string_view key, bool defaultValue) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);

  ProfileFile file_;
};

}  // namespace rz
