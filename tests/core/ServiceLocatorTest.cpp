/*
 * Tests the registry of services: lookup by type, refusal of duplicates, and the order of
 * teardown. The services of the second test write into a shared trace when they are told to
 * unregister and when they are destroyed.
 */
#include "core/ServiceLocator.h"

#include <gmock/gmock.h>

#include "engine/Failure.h"

namespace nelka {

namespace {

using Trace = std::vector<std::string>;

// Each letter makes a type of its own, so several can be registered side by side. The trace is
// held by reference and must outlive the service.
template <char name>
struct Traced : IService {
    explicit Traced(Trace& trace) : trace(trace) {}
    ~Traced() override { trace.push_back({'~', name}); }
    void UnRegister() override { trace.push_back({name}); }
    Trace& trace;
};

struct Bakery : IService {};

TEST(ServiceLocator, FindsByExactTypeAndRefusesASecondOne) {
    const Bakery& first = ServiceLocator::Create<Bakery>();
    EXPECT_THROW(ServiceLocator::Create<Bakery>(), Failure);
    EXPECT_EQ(&ServiceLocator::Find<Bakery>(), &first);
    EXPECT_EQ(ServiceLocator::TryFind<IService>(), nullptr);

    ServiceLocator::Unregister<Bakery>();
    // Unregistering what is no longer there does nothing.
    ServiceLocator::Unregister<Bakery>();
    EXPECT_THAT(ServiceLocator::Find<Bakery>,
                testing::ThrowsMessage<Failure>(testing::EndsWith("Bakery' could not be found.")));
}

TEST(ServiceLocator, ResetTellsEveryServiceAndThenDestroysThemInReverse) {
    Trace trace;
    ServiceLocator::Create<Traced<'a'>>(trace);
    ServiceLocator::Create<Traced<'b'>>(trace);
    ServiceLocator::Reset();
    EXPECT_THAT(trace, testing::ElementsAre("a", "b", "~b", "~a"));
    EXPECT_EQ(ServiceLocator::TryFind<Traced<'a'>>(), nullptr);
}

}  // namespace
}  // namespace nelka
