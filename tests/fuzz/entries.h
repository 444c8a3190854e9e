#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The entry functions of the fuzz targets. Each feeds one input to the program and throws a `Finding` when the
// program breaks a promise that is not a crash: no hang, no endless row of boxes, no stored infinity or NaN. The
// sanitizers catch the crashes. libFuzzer calls them on made-up inputs, the replay test on the kept ones.

namespace velmora::fuzz {

/// A broken promise, and what it was.
struct Finding {
    std::string what;
};

using Bytes = std::span<const std::uint8_t>;

/// Markup drawn on a recorder, as grid, table, page and diagram draw it.
void markupEntry(Bytes input);
/// Number parsing, formatting and the checked conversions.
void numbersEntry(Bytes input);
/// Text pasted into an input grid with formats and limits.
void pasteEntry(Bytes input);
/// A preset and a measuring file, read into a grid and converted.
void measuringEntry(Bytes input);
/// The same, stored as a preset and a file and read by the grid's own import.
void importEntry(Bytes input);
/// A record in a fresh project database, calculated.
void kernelEntry(Bytes input);
/// As `kernelEntry`, then the five pages loaded, drawn and printed into a PDF file.
void pagesEntry(Bytes input);
/// A project database, truncated or with bytes changed, opened and its records read and calculated.
void databaseEntry(Bytes input);

struct Target {
    const char* name;
    void (*entry)(Bytes);
};

inline constexpr std::array targets{
    Target{"markup", markupEntry},       Target{"numbers", numbersEntry},   Target{"paste", pasteEntry},
    Target{"measuring", measuringEntry}, Target{"import", importEntry},     Target{"kernel", kernelEntry},
    Target{"pages", pagesEntry},         Target{"database", databaseEntry},
};

/// Sets up what every entry needs once: a Qt application without a display, a home of its own, a German user.
void prepareRun(int& argc, char** argv);

} // namespace velmora::fuzz
