#pragma once

/// What the main window's `Tag` can hold.
namespace velmora::tag {

// Requests to the record list.
inline constexpr const char* select = "A";
inline constexpr const char* open = "O";
inline constexpr const char* remove = "L";

// Answers.
inline constexpr const char* ok = "OK";
inline constexpr const char* cancelled = "Abbrechen";

} // namespace velmora::tag
