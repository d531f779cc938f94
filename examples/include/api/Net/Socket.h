// Socket.h - blocking TCP sockets.
#pragma once

#define VERSION_SOCKET "2.0"
