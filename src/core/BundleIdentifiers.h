#pragma once

namespace tallowmere::BundleIdentifiers {

// The application's identifier, also the subsystem of its log lines.
inline constexpr char current[] = "com.tallowmere.workshop";
// The identifier earlier builds ran under; their data is carried over at start-up.
inline constexpr char legacy[] = "com.fernhollow.workshop";

} // namespace tallowmere::BundleIdentifiers
