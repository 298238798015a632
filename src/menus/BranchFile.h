#pragma once

#include "menus/BranchWidget.h"

#include <string>
#include <vector>

class ContentResolver;

// Reads a branch file: a Branch root holding Coordinate elements with integer
// x and y attributes, in document order.
class BranchFile {
public:
    // Reads a content path through the content resolver. False, with the
    // reason in problem, when the file is missing, does not parse or has no
    // Branch root; points is then empty.
    static bool read(const ContentResolver& resolver, const std::string& path, std::vector<BranchPoint>& points,
                     std::string& problem);
    // The same for XML already in memory; `name` names it in warnings about
    // values that are no number, missing or far off the screen.
    static bool parse(const std::string& xml, std::vector<BranchPoint>& points, std::string& problem,
                      const std::string& name = "branch file");
};
