#pragma once

namespace tw {

/// The five world rooms, where ponies live. The numbers are stored in the saves.
enum class Location { home, street, beach, barbershop, underwater };

inline constexpr int location_count = 5;

}  // namespace tw
