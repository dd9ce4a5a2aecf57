#pragma once

#include <vector>

namespace nelka {

/// Keeps every living object of a kind, in the order in which they were made.
template <class T>
class Census {
public:
    static const std::vector<T*>& All() { return all; }

protected:
    Census() { all.push_back(static_cast<T*>(this)); }
    ~Census() { std::erase(all, static_cast<T*>(this)); }
    Census(const Census&) = delete;

private:
    static inline std::vector<T*> all;
};

}  // namespace nelka
