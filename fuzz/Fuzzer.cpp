/*
 * Views libFuzzer's bytes as text, uncopied, for the program's tryInput().
 */
#include "fuzz/Fuzzer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::tryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
