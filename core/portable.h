// What differs between the native builds and the WebAssembly build, in one place.
#pragma once

#include <cstddef>
#include <memory>

namespace rng {

// A buffer of n elements left uninitialised, for buffers that are filled before they are read
// (std::make_unique_for_overwrite, which the C++ library of the WebAssembly build lacks).
template <class T>
std::unique_ptr<T[]> MakeBuffer(size_t n) {
  return std::unique_ptr<T[]>(new T[n]);
}

// The threads the large-file writers format and write on. Two take turns; the WebAssembly build,
// which runs in a browser worker without shared memory, has no threads and runs the same turns
// one after another on the calling thread, which gives the same bytes in the same order.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr unsigned kWriterThreads = 1;
#else
inline constexpr unsigned kWriterThreads = 2;
#endif

}  // namespace rng
