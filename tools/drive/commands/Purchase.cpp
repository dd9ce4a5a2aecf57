// Answering the store's purchase sheet in the player's place.

#include "drive/Command.h"
#include "platform/purchases/TestBilling.h"

namespace nelka::drive {
namespace {

using Outcome = TestBilling::Outcome;

// The bool only gives the comma expression a place to run: it registers the setup during static
// initialisation.
const bool succeedsAtFirst = (DriverSetups().push_back([](Driver&) { TestBilling::outcome = Outcome::Succeed; }), true);

}  // namespace

DRIVE_COMMAND(purchase) {
    const std::map<QString, Outcome> outcomes{{"ok", Outcome::Succeed}, {"fail", Outcome::Fail}, {"ask", Outcome::Ask}};
    const auto outcome = outcomes.find(words.Word());
    // Throws before the assignment, so a mistyped word leaves the earlier outcome in force.
    if (outcome == outcomes.end()) throw Failure("expected ok, fail or ask");
    TestBilling::outcome = outcome->second;
}

}  // namespace nelka::drive
