#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

/// Each program defines this. It catches the exceptions by which bad input is meant to be refused; any
/// other is a finding.
void tryInput(std::string_view input);

/// States a property that no input may break.
inline void require(bool holds, const std::string& property) {
    if (!holds)
        throw std::logic_error("It does not hold that " + property);
}

} // namespace fuzz
