// Notes.h - internal notes kept beside the sources; listed under <root>.
#pragma once

#define VERSION_NOTES "0.1"
