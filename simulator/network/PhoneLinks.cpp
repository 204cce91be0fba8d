/*
 * Appends to and searches the 1-based telephone link lists of stations and block posts; slot 0 is
 * never touched.
 */
#include "simulator/network/PhoneLinks.h"

#include "simulator/base/RecordArray.h"

int AddPair(TLinkState State, int Other, int count, PhoneLinkList& links) {
    if (count < 0 || count >= PhoneLinkCapacity)
        throw RecordIndexError("telephone link list full");
    links[std::size_t(count + 1)] = {State, Other};
    return count + 1;
}

int FindPhoneLink(const PhoneLinkList& links, int count, int other) {
    // The capacity bound keeps a count above 10 inside the array.
    for (int k = 1; k <= count && k <= PhoneLinkCapacity; ++k)
        if (links[std::size_t(k)].Other == other)
            return k;
    return 0;
}
