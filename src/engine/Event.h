#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Owner.h"

namespace nelka {

/// The listeners of an event or a query, in the order in which they were added. A listener leaves with its owner.
template <class Signature>
class Listeners {
public:
    void Add(const Owner& owner, std::function<Signature> listener) {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        entries.push_back(std::make_shared<Entry>(owner.GetLife(), std::move(listener)));
    }

    /// `event.Add(*this, &Screen::Refresh)`
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& owner, Method method) { Add(owner, std::bind_front(method, &owner)); }

    /// Takes out every listener of that owner.
    void Remove(const Owner& owner) {
        for (const auto& entry : entries) {
            if (entry->life == owner.GetLife()) entry->life.reset();
        }
    }

    void Clear() {
        for (const auto& entry : std::exchange(entries, {})) entry->life.reset();
    }

    bool HasListeners() const {
        return std::ranges::any_of(entries, [](const auto& entry) { return entry->IsLive(); });
    }

protected:
    /// Works on a copy, so that a listener may add or remove others, or destroy the event itself.
    template <class Call>
    void ForEach(Call call) const {
        for (const auto& entry : std::vector(entries)) {
            if (entry->IsLive()) call(entry->listener);
        }
    }

private:
    struct Entry {
        std::shared_ptr<const Life> life;
        std::function<Signature> listener;
        bool IsLive() const { return life && life->alive; }
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

/// An announcement that any number of listeners hear.
template <class... Arguments>
class Event : public Listeners<void(Arguments...)> {
public:
    void Raise(Arguments... arguments) const {
        this->ForEach([&](const auto& listener) { listener(arguments...); });
    }
};

template <class Signature>
class Query;

/// A question: every listener is asked, and the last one's answer counts.
template <class Answer, class... Arguments>
class Query<Answer(Arguments...)> : public Listeners<Answer(Arguments...)> {
public:
    Answer Ask(Arguments... arguments) const { return AskOr(Answer{}, arguments...); }

    Answer AskOr(Answer answer, Arguments... arguments) const {
        this->ForEach([&](const auto& listener) { answer = listener(arguments...); });
        return answer;
    }
};

}  // namespace nelka
