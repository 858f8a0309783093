#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/runtime/instance.h"

namespace tw {

/// Every instance of one class or of a class built on it, oldest first. The runtime starts such a list the first time
/// that it is asked about a class, so a search never looks at instances of other kinds.
struct Kind {
    struct Member {
        Instance* instance;
        void* as_kind;
    };

    void* (*cast)(Instance*) = nullptr;  ///< Gives null for an instance of another kind.
    std::vector<Member> members;         ///< Destroyed ones linger until the frame ends.
    int count = 0;                       ///< How many of them are alive.
};

/// One concrete class of instance, and the kinds that it counts as.
struct Species {
    std::vector<Kind*> kinds;
    std::size_t kinds_tried = 0;
};

/// The living members of a kind, for a range-for. Those created during the loop are left out.
template <class T>
class Members {
public:
    explicit Members(const Kind& kind) : kind_(&kind), end_(kind.members.size()) { skip_destroyed(); }

    Members begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    T& operator*() const { return *static_cast<T*>(kind_->members[index_].as_kind); }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }
    Members& operator++() {
        ++index_;
        skip_destroyed();
        return *this;
    }

private:
    void skip_destroyed() {
        while (index_ < end_ && !kind_->members[index_].instance->alive()) ++index_;
    }

    const Kind* kind_;
    std::size_t index_ = 0, end_;
};

}  // namespace tw
