#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What the fuzz drivers share. Each is a libFuzzer target: the engine calls LLVMFuzzerTestOneInput with each input,
// and an input that breaks a rule ends the run with the rule's name, so that libFuzzer keeps it.
namespace cinder::fuzz {

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first byte of an input picks one of `choices` readers for the rest. Nothing for an empty input.
struct Choice {
    size_t choice;
    std::string_view rest;
};
std::optional<Choice> Choose(const uint8_t* data, size_t size, size_t choices);
// Aborts with the rule's name when it does not hold.
void Require(bool holds, std::string_view rule);

}  // namespace cinder::fuzz

// Each driver defines this; the shared part silences the log, which would print a line for most inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
