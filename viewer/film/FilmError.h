#pragma once

#include <stdexcept>

namespace viewer {

/// A refusal of the film model. Its text is for the user.
class FilmError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace viewer
