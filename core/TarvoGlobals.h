#pragma once
// Process-wide values of the session: program paths, language and platform flags.
// Set once at start-up by the data module; read everywhere.

#include <QString>

inline QString MainProgPath; // program folder with a trailing '/'
inline QString OldTarvoPath; // previous generation's data folder
inline QString CorDir;       // MainProgPath + "CorvantaFiles"
inline QString VLogFile;     // MainProgPath + "TarvoLog.log"
inline int FLanguage = 0;    // 1 English, 2 Spanish; 0 (not yet read) behaves as English
inline bool OSXPOL = false;  // old-desktop flag of the original; always false here
inline bool OSVIOG = false;  // glass-frame flag of the original; always false here

// The association's contact data shown in messages and the About box.
namespace Corvanta {
inline constexpr const char *LegalName = "Corvanta Cattle Breeders Association";
inline constexpr const char *SupportPhone = "1-800-555-0142";
inline constexpr const char *PostalAddress = "1 Registry Lane, Brattleboro, VT 05301";
inline constexpr const char *WebAddress = "https://www.corvanta.example";
inline constexpr const char *EmailAddress = "support@corvanta.example";
} // namespace Corvanta

// "Please contact CORVANTA ASSOCIATION" followed by the support number, in the current language.
QString ContactCorvanta();
inline bool IsSpanish()
{
    return FLanguage == 2;
}
