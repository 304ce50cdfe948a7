#pragma once

#include "forms/String.h"

// The makers' web site: the caption of every web-link label and the address each one opens.
// It lies under the reserved domain "example", so the program never sends a pupil to a
// domain that a stranger may own.
namespace WebSite {

inline constexpr char16_t Address[] = u"https://vorduna.example/";

// A fresh copy of the address, for one call that may change the text it is given.
inline forms::String addressCopy() {
    return Address;
}

} // namespace WebSite
