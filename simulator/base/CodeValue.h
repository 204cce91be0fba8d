#pragma once

#include <type_traits>

// The number a coded field holds, for the places that store, show or count with it: the files, the
// labels that print it and the lists indexed by it.
template <typename Code> constexpr std::underlying_type_t<Code> CodeValue(Code code) {
    return static_cast<std::underlying_type_t<Code>>(code);
}
