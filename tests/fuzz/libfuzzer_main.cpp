// One fuzz target: libFuzzer calls the entry named by VELMORA_FUZZ_TARGET with each input it makes up.

#include "entries.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void (*chosenEntry())(velmora::fuzz::Bytes) {
    for (const velmora::fuzz::Target& target : velmora::fuzz::targets)
        if (std::string_view(target.name) == VELMORA_FUZZ_TARGET)
            return target.entry;
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    velmora::fuzz::prepareRun(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto entry = chosenEntry();
    try {
        entry({data, size});
    } catch (const velmora::fuzz::Finding& finding) {
        std::fprintf(stderr, "Finding: %s\n", finding.what.c_str());
        std::abort();
    }
    return 0;
}
