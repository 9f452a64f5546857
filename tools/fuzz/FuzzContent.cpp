/*
 * Runs each fuzzer input through the content check, under one runtime built on the first call.
 */
#include <cstddef>
#include <cstdint>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "support/ContentFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Vessa;
    static const Runtime runtime({.seed = 1});
    // Drops lines of every level, so a logged error alone does not end the run.
    Log::SetSink([](Log::Level, const std::string&) {});
    Testing::FuzzContent({reinterpret_cast<const char*>(data), size});
    return 0;
}
