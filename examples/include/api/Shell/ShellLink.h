// ShellLink.h - shortcut files.
#pragma once

#define VERSION_SHELLLINK	"1.1 beta"
