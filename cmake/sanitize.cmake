# RNG_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer; any
# undefined behaviour ends the program, so a test that hits it fails. Benchmarks are left out
# of such a build. scripts/test-sanitize builds and runs the suite this way in build-asan/.
option(RNG_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(RNG_SANITIZE)
  set(rng_sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${rng_sanitize_flags})
  add_link_options(${rng_sanitize_flags})
  set(benchmark_FOUND FALSE)
endif()

# RNG_FUZZ=ON (with clang) builds the libFuzzer programs of fuzz/; everything they link is
# built with the fuzzer's coverage and the two sanitizers. scripts/fuzz builds them in build-fuzz/.
option(RNG_FUZZ "Build the libFuzzer programs (clang only)" OFF)
if(RNG_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(benchmark_FOUND FALSE)
endif()
