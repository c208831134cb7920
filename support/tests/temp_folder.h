#pragma once
// Real files and folders for the file tests, in a fresh folder under the
// platform's temporary folder.  Failures come back as false or the empty
// text; the tests check them before relying on the entry.
#include <string>

// A new, empty folder of its own; the empty text when none can be made.
std::string newTempFolder();

// path of name inside folder, with the platform's separator.
std::string inFolder(const std::string& folder, const std::string& name);

bool makeFolder(const std::string& path);
bool writeBytes(const std::string& path, const std::string& bytes);

// Removes a file or an empty folder; nothing happens for a missing one.
void removeEntry(const std::string& path);

std::string currentFolder();
bool changeFolder(const std::string& path);

// The running program's own file name, without its folder.
std::string programFileName();
