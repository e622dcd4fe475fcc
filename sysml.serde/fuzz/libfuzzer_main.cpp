// The libFuzzer entry of the JSON reader's fuzz harness (clang only: built
// with -fsanitize=fuzzer by `scripts/dev fuzz`).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sysml.serde/fuzz/json_read_fuzz.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorlan::sysml::serde::fuzz::abort_on_contract_failure();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlan::sysml::serde::fuzz::fuzz_json_read(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
