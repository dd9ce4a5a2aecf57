/*
 * Keeps a map from test id to group as JSON text on the device. Assign may rewrite it and GroupOf
 * only reads it; text that does not parse counts as an empty map.
 */
#include "services/analytics/ABTest.h"

#include "platform/store/DeviceStore.h"
#include "services/WeightedDraw.h"

namespace nelka {
namespace {

const QString assignmentKey = "NAKAMA-ABTEST-DICTIONARY";

using Groups = std::map<QString, QString>;

Groups LoadGroups() {
    return FromJsonText<Groups>(DeviceStore::Load(assignmentKey, "{}")).value_or(Groups());
}

}  // namespace

void ABTestAssignment::Assign(const ABTestData& test, Random& random) {
    Groups groups = LoadGroups();
    // Runs only after contains has passed, since at() would throw for a test not yet assigned.
    const auto isAssigned = [&](const ABTestGroup& variant) { return variant.Value == groups.at(test.ID); };
    if (groups.contains(test.ID) && std::ranges::any_of(test.Variants, isAssigned)) return;
    // With no variant to draw, an earlier entry stays.
    if (const ABTestGroup* variant = DrawRow(test.Variants, random)) groups[test.ID] = variant->Value;
    DeviceStore::Save(assignmentKey, ToJsonText(groups));
}

std::optional<QString> ABTestAssignment::GroupOf(ABTestIDS test) {
    const Groups groups = LoadGroups();
    // Found only when the test's ID is spelled like the enum name, such as LiveOps.
    const auto found = groups.find(EnumName(test));
    return found == groups.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace nelka
