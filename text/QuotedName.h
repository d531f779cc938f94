// Names (file and folder paths, option values) written into the program's
// one-line messages, quoted as GNU tools quote them: inside single quotes,
// with every control byte, byte that is not valid UTF-8 and character that
// could rearrange or break a terminal line written as a bash $'...' escape,
// e.g. 'bad'$'\n''tarnlib: fake.h'. The result never holds such a byte raw,
// and pasted into bash it gives back the name's exact bytes.
#pragma once

#include <string>
#include <string_view>

enum class NameQuoting {
  Always,      // always quoted: 'name' (for a name set inside a sentence)
  WhenNeeded,  // bare when it holds only letters, digits and _-./:=@%+,
};

// The name as a message shows it. An empty name is ''.
std::string QuotedName(std::string_view name,
                       NameQuoting quoting = NameQuoting::Always);

// Text from elsewhere (a system's or a library's reason) made safe for one
// message line: each byte QuotedName would escape becomes \ooo (octal).
std::string OneLineText(std::string_view text);
