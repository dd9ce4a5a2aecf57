#pragma once

#include <vector>

namespace nelka {

/// Keeps every living object of a kind, in the order in which they were made.
template <class T>
class Census {
public:
    /// The living objects, oldest first.
    static std::vector<T*> All() {
        std::vector<T*> living;
        living.reserve(all.size());
        for (Census* member : all) living.push_back(static_cast<T*>(member));
        return living;
    }

protected:
    // Members are kept as the base alone: while this constructor and destructor run, the object is not yet, or no
    // longer, a T, and treating it as one would be undefined.
    Census() { all.push_back(this); }
    ~Census() { std::erase(all, this); }
    Census(const Census&) = delete;

private:
    static inline std::vector<Census*> all;
};

}  // namespace nelka
