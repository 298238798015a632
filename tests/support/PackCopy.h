#pragma once

#include "support/TestSupport.h"

#include <string>

// A copy of the built pack below dir ("<dir>/pack/content") made of hard
// links: cheap, and a test that breaks a file replaces it (replacePackFile)
// so the build's pack stays untouched. Returns the copy's base folder.
std::string linkedPackCopy(const TempDir& dir);
// The file below base whose content path matches, letter case aside; empty
// when there is none.
std::string packFile(const std::string& base, const std::string& contentPath);
// Writes a file of the copy, breaking its hard link first.
void replacePackFile(const std::string& file, const std::string& bytes);
