#pragma once

namespace viewer::text {

inline constexpr char applicationTitle[] = "Kelvane";
inline constexpr char version[] = "Kelvane Version 2.0";

/// The folder, among the user's settings, that holds the profile.
inline constexpr char profileKey[] = "Local AppWizard-Generated Applications";

} // namespace viewer::text
