#pragma once
// The plug-in's name and version, the one place they are written.  The
// module's code and its resource script both include this file: the numbers
// go into the version block's binary fields, the texts into its strings and
// into the information record the host shows.  plugin_identity.cpp refuses
// to compile when the texts and the numbers disagree.
#define PELLAMOR_NAME "Vestrak - Pellamor"
#define PELLAMOR_VERSION_MAJOR 1
#define PELLAMOR_VERSION_MINOR 0
#define PELLAMOR_VERSION_BUILD 1
// As people read it: major.minor with two digits, then a four-digit build.
#define PELLAMOR_VERSION_SHORT "1.00"
#define PELLAMOR_VERSION_TEXT PELLAMOR_VERSION_SHORT ".0001"
#define PELLAMOR_VERSION_FIELDS PELLAMOR_VERSION_MAJOR, PELLAMOR_VERSION_MINOR, PELLAMOR_VERSION_BUILD, 0
