/*
 * Decides which wounds are tried, and in which scenario. PlanTrials makes trials of one damage
 * each, so that a wound seen in several scenarios is tried once, in the one ranked highest for its
 * source. Combine packs these into shared runs. Trials point into the caller's scenarios, which
 * must outlive them and stay where they are.
 */
#include "damage/Plan.h"

#include <QRegularExpression>

namespace nelka::damage {
namespace {

using Witnesses = std::vector<const Scenario*>;

int SharedWords(const QString& source, const QString& path) {
    static const QRegularExpression word("[A-Z]?[a-z]{4,5}|[A-Z]{4,5}");
    int count = 0;
    // The part before the first colon or slash is cut off, so "stored" or "content" never counts.
    // "reply:dailyBonus" gives "daily" and "Bonus", which score 2 against "daily/bonus.drive".
    for (const QRegularExpressionMatch& match :
         word.globalMatch(source.mid(source.indexOf(QRegularExpression("[:/]"))))) {
        count += path.section('/', -2).contains(match.captured(), Qt::CaseInsensitive);
    }
    return count;
}

/// Most sources are read by every run but used by few: those that name it, or that leave it with a value of their own.
/// Failing that, the run that does most is the best guess.
double Relevance(const QString& source, const Scenario& scenario, const Witnesses& all) {
    const QString& value = scenario.survey.sources.at(source).fingerprint;
    const auto alike = std::ranges::count_if(
        all, [&](const Scenario* other) { return other->survey.sources.at(source).fingerprint == value; });
    const bool isNamed = scenario.Lines().join(' ').contains(source.section(':', -1));
    // One shared word outweighs being named. The third term adds 1 when fewer than half of the
    // witnesses ended with this value, itself included: 1 of 4 does, 2 of 4 do not.
    return 2 * isNamed + 3 * SharedWords(source, scenario.path) + (size_t(alike) * 2 < all.size()) +
           double(scenario.survey.sources.size()) / 30;
}

// Replay takes its mode from the first damage and finds damages by source, so a run cannot mix
// stored values with replies, nor hold two wounds of one source.
bool CanJoin(const Trial& trial, const Trial& single) {
    const Damage& damage = single.damages.front();
    return trial.scenario == single.scenario && !damage.IsContent() && !trial.damages.front().IsContent() &&
           trial.damages.front().IsStored() == damage.IsStored() &&
           std::ranges::count(trial.damages, damage.source, &Damage::source) == 0;
}

}  // namespace

std::vector<Trial> PlanTrials(const std::vector<Scenario>& scenarios) {
    std::map<QString, Witnesses> witnesses;
    for (const Scenario& scenario : scenarios) {
        for (const auto& [source, sighting] : scenario.survey.sources) witnesses[source].push_back(&scenario);
    }
    std::vector<Trial> trials;
    for (const auto& [source, all] : witnesses) {
        // Equal keys keep their order of insertion, so a tie goes to the earlier scenario.
        std::multimap<double, const Scenario*, std::greater<>> ranked;
        for (const Scenario* scenario : all) ranked.emplace(Relevance(source, *scenario, all), scenario);
        std::set<Wound> planned;
        for (const auto& [relevance, scenario] : ranked) {
            for (const Wound& wound : scenario->survey.sources.at(source).wounds) {
                if (planned.insert(wound).second) trials.push_back({scenario, {{source, wound}}});
            }
        }
    }
    return trials;
}

std::vector<Trial> Combine(const std::vector<Trial>& trials, size_t most) {
    std::vector<Trial> combined;
    for (const Trial& single : trials) {
        // The first run with room takes it. With `most` at 0 or 1 nothing joins, and each trial
        // keeps its own run.
        const auto host = std::ranges::find_if(
            combined, [&](const Trial& trial) { return trial.damages.size() < most && CanJoin(trial, single); });
        host == combined.end() ? combined.push_back(single) : host->damages.push_back(single.damages.front());
    }
    return combined;
}

}  // namespace nelka::damage
