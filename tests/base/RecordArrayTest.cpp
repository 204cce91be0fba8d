/*
 * Checks RecordArray's index checks through the const and non-const operator alike. An array never
 * allocated, or released, throws RecordIndexError on every index. One made with capacity 3 takes
 * indexes 0 through 3 and refuses -1 and 4.
 */
#include "simulator/base/RecordArray.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

struct Record {
    int value = 0;
};

// Reads record `index` through the non-const and the const operator; both must refuse alike.
void expectRefused(RecordArray<Record>& array, int index) {
    EXPECT_THROW(array[index], RecordIndexError) << "index " << index;
    EXPECT_THROW(std::as_const(array)[index], RecordIndexError) << "index " << index;
}

} // namespace

TEST(RecordArray, AnAbsentArrayRefusesEveryIndexAsOneOutOfRange) {
    RecordArray<Record> never;
    for (int index : {0, 1, -1})
        expectRefused(never, index);

    RecordArray<Record> released(3);
    released.release();
    for (int index : {0, 3})
        expectRefused(released, index);
}

TEST(RecordArray, AllocatedIndexesRunFromTheZeroRecordToTheCapacity) {
    RecordArray<Record> array(3);
    EXPECT_EQ(array[0].value, 0);
    // Index 3 of an array of capacity 3 is still a record, the last one.
    array[3].value = 7;
    EXPECT_EQ(std::as_const(array)[3].value, 7);
    for (int index : {-1, 4})
        expectRefused(array, index);
}
