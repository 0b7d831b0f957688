#pragma once
// What every fuzz target shares: a quiet logger and a scratch folder in memory for the readers
// that only read files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// Turns the console log off once; faults are expected on nearly every input.
void Quiet();

// A folder of its own for this process, in RAM when /dev/shm exists (the save and the
// preference writes flush to disk).
const std::filesystem::path& ScratchFolder();

// Empties the scratch folder, so no input sees files an earlier one left (copies kept aside),
// and writes the input there as the file `name`; returns its path.
std::filesystem::path WriteInput(std::string_view name, const uint8_t* data, size_t size);

}  // namespace fuzz
