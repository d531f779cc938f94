// Socket.cpp - blocking TCP sockets.
#include "Socket.h"
