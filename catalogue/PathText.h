// A file's path as the window hands it to the user: the text Copy Path puts
// on the clipboard and the messages show, which the system's shell reads
// back as that very file.
#pragma once

#include <string>

// `path` (an operating-system path) as a command-line word of the system's
// usual shell. On Linux: bare when it holds only letters, digits and
// _-./:=@%+, otherwise in '...', with $'...' escapes for bytes that are not
// plain printable UTF-8 (as the program's messages quote names). On
// Windows (UTF-8 path): in double quotes when it holds a space or a
// character that cmd.exe treats specially, otherwise bare; a Windows file
// name holds no double quote, so none needs escaping.
std::string PathText(const std::string& path);
