#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the fuzz drivers share. Each is a libFuzzer target: the engine calls LLVMFuzzerTestOneInput with each input,
// and an input that breaks a rule ends the run with the rule's name, so that libFuzzer keeps it.
namespace cinder::fuzz {

// Silences the log, which would otherwise print a line for most inputs.
void Quiet();
// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
// Aborts with the rule's name when it does not hold.
void Require(bool holds, std::string_view rule);

}  // namespace cinder::fuzz

// Each driver defines these two.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
