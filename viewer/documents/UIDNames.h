#pragma once

#include <string_view>

namespace viewer {

/// The standard's name of a transfer syntax or of a storage SOP class, or nothing if it is not one that this
/// program knows. The library reads only some of them; the rest are named when a file is refused.
std::string_view nameOfUID(std::string_view uid);

} // namespace viewer
