/* Registry.h: typed access to the system registry.
   The version sits in a wrapped literal, split by a backslash line end. */
#ifndef REGISTRY_H
#define REGISTRY_H

#define VERSION_REGISTRY	"3.\
14"

#endif
