// The libFuzzer entry of the model builder's fuzz harness (clang only:
// built with -fsanitize=fuzzer by `scripts/dev fuzz`).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sysml.parser/fuzz/model_build_fuzz.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorlan::sysml::fuzz::abort_on_contract_failure();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorlan::sysml::fuzz::fuzz_model_build(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
