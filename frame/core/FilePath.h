// Joining a folder and a file name the way every program of the suite builds its paths.
#pragma once
#include <string>
#include <string_view>

namespace orv {

// One backslash between folder and file; none added when the folder (blanks aside) already ends
// in one, as a drive root such as "C:\" does.
std::string JoinPath(std::string_view folder, std::string_view fileName);

}  // namespace orv
