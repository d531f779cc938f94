// The program's version block: the texts it carries as program metadata.
#pragma once

inline constexpr char kFileVersion[] = "1, 0, 0, 1";
inline constexpr char kProductVersion[] = "1, 0, 0, 1";
inline constexpr char kVersionNumber[] = "1.0.0.1";
inline constexpr char kCompanyName[] = "";
inline constexpr char kFileDescription[] = "TarnLib MFC Application";
inline constexpr char kInternalName[] = "TarnLib";
inline constexpr char kLegalCopyright[] = "";
inline constexpr char kLegalTrademarks[] = "";
inline constexpr char kOriginalFilename[] = "TarnLib.EXE";
inline constexpr char kProductName[] = "TarnLib Application";
// Translation: US English (0x0409) with the Unicode code page (0x04b0).
inline constexpr unsigned kTranslationLanguage = 0x0409;
inline constexpr unsigned kTranslationCodePage = 0x04b0;
