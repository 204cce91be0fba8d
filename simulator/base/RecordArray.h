#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

// Raised when an index or a count leaves the room an array was made with; the caller turns it into a
// message instead of corrupting memory.
class RecordIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A 1-based array of records of fixed capacity with a separate count, as the simulator keeps all of its
// tables. Index 0 exists and stays a zeroed record ("0 means none" reads it harmlessly); indexes above the
// capacity are caught. An array that was never allocated is "absent": capacity 0, and no index reads it.
template <typename T> class RecordArray {
public:
    RecordArray() = default;
    explicit RecordArray(int capacity) { allocate(capacity); }

    void allocate(int capacity) {
        records_.assign(std::size_t(capacity) + 1, T{});
        count_ = 0;
    }
    void release() {
        records_.clear();
        records_.shrink_to_fit();
        count_ = 0;
    }
    bool allocated() const { return !records_.empty(); }
    int capacity() const { return allocated() ? int(records_.size()) - 1 : 0; }

    int count() const { return count_; }
    void setCount(int count) {
        if (count < 0 || count > capacity())
            throw RecordIndexError("record count " + std::to_string(count) + " beyond capacity " +
                                   std::to_string(capacity()));
        count_ = count;
    }

    // Appends a record after the last one and returns the new count.
    int add(const T& record) {
        if (count_ >= capacity())
            throw RecordIndexError("array full at capacity " + std::to_string(capacity()));
        records_[std::size_t(++count_)] = record;
        return count_;
    }

    T& operator[](int index) { return records_[checked(index)]; }
    const T& operator[](int index) const { return records_[checked(index)]; }

    // Whether index names one of the records 1..count.
    bool valid(int index) const { return index >= 1 && index <= count_; }

    // Records 0..capacity in a row, for a loop over many records that checks its indexes with valid().
    const T* data() const { return records_.data(); }

private:
    // An absent array has no record 0 either: every index is outside it. The check is inlined into every
    // access; only the failure, which builds a message, is not.
    std::size_t checked(int index) const {
        if (index < 0 || std::size_t(index) >= records_.size()) [[unlikely]]
            outside(index);
        return std::size_t(index);
    }
    [[noreturn, gnu::noinline, gnu::cold]] void outside(int index) const {
        if (!allocated())
            throw RecordIndexError("record index " + std::to_string(index) + " of an absent array");
        throw RecordIndexError("record index " + std::to_string(index) + " outside 0.." +
                               std::to_string(capacity()));
    }

    std::vector<T> records_;
    int count_ = 0;
};

// Texts in records have a capacity in characters; a longer text is cut when it is stored.
inline QString CutText(const QString& text, int capacity) {
    return text.left(capacity);
}
