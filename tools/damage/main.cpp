// Damages every server reply, stored value and content file that the scenarios meet. See docs/testing.md.

#include <QCommandLineParser>
#include <QDirIterator>
#include <QRegularExpression>
#include <cstdio>
#include <deque>

#include "damage/Plan.h"
#include "damage/Sandbox.h"
#include "engine/Random.h"
#include "platform/store/Files.h"

namespace nelka::damage {
namespace {

// Flushed line by line, so the verdicts reached so far are there for --after even if the program
// is stopped.
void Print(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

QStringList FindScripts(const QStringList& places) {
    QStringList paths;
    for (const QString& place : places) {
        if (QFileInfo(place).isFile()) paths.append(place);
        // For a plain file this finds nothing, so a script named outright is added once, whatever
        // its ending.
        for (QDirIterator files(place, {"*.drive"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            paths.append(files.next());
        }
    }
    // These need a flag of their own, or take minutes, or end in the first-run story, before there is a play button.
    paths.removeIf([](const QString& path) {
        // This also drops scripts that were named outright, and "journey" counts anywhere in the
        // path, folders included.
        return path.contains("/devtool/") || path.contains("journey") || path.endsWith("/prologue.drive");
    });
    // The order matters beyond looks: ties in PlanTrials go to the earlier scenario, and the fixed
    // shuffle repeats only if its input does.
    paths.sort();
    return paths;
}

/// A survey that `folder` has from an earlier run is not taken again.
std::vector<Scenario> SurveyScenarios(Sandbox& sandbox, const QStringList& paths, const QDir& folder) {
    std::vector<Scenario> scenarios;
    for (const QString& path : paths) {
        // The last two parts of the path name the profile: "drive/shop/buy.drive" becomes
        // "shop-buy.drive" in `folder`, with its survey beside it as "shop-buy.drive.json".
        scenarios.push_back({path, folder.filePath(path.section('/', -2).replace('/', '-'))});
        const Scenario& scenario = scenarios.back();
        // The survey file is written only after a sound run, so it marks a finished one. A profile
        // without it is left from a run that broke off, and is cleared first.
        if (QFile::exists(scenario.profile + ".json")) continue;
        QDir(scenario.profile).removeRecursively();
        // The work may hold a reference, as the child is forked before Start returns. The OnEnd is
        // called later, when the vector may have grown and moved its elements, so it holds a copy.
        sandbox.Start([&](const QString&) { return ToJson(TakeSurvey(scenario)); },
                      [scenario](const Sandbox::Outcome& outcome) {
                          // Ends the whole program: without a sound run there is nothing to
                          // compare a damaged one with.
                          if (!outcome.answer) throw Failure(scenario.path + " fails undamaged: " + outcome.log);
                          WriteFile(scenario.profile + ".json", ToJsonText(*outcome.answer).toUtf8());
                      });
    }
    while (sandbox.AwaitOne()) continue;
    for (Scenario& scenario : scenarios) {
        // New and kept surveys are both read back from their files, after the last child has
        // ended.
        scenario.survey = ReadJson<Survey>(ParseJsonOrThrow(*ReadFile(scenario.profile + ".json")));
    }
    return scenarios;
}

/// Runs trials, and prints a verdict on each damage.
class Campaign {
public:
    Campaign(Sandbox& sandbox, const std::vector<Trial>& trials)
        : sandbox(sandbox), waiting(trials.begin(), trials.end()) {}

    /// True when nothing failed.
    bool Run() {
        // An empty queue is not the end, since a run still going may put trials back when it is
        // judged. The loop stops only when nothing waits and nothing runs.
        while (!waiting.empty() || sandbox.AwaitOne()) {
            if (waiting.empty()) continue;
            // Copied and taken off before Start, which may first judge an older run and push its
            // halves to the front of the queue.
            const Trial trial = waiting.front();
            waiting.pop_front();
            sandbox.Start(
                [&](const QString& profile) { return ToJson(Replay(*trial.scenario, trial.damages, profile)); },
                [this, trial](const Sandbox::Outcome& outcome) { Judge(trial, outcome); });
        }
        Print(ToJsonText(verdicts));
        return !verdicts.contains("FAILED");
    }

private:
    // An answer means that the game got through. Without one, a trial of several damages does not
    // show which is to blame and is split; only a single damage gets a verdict here.
    void Judge(const Trial& trial, const Sandbox::Outcome& outcome) {
        if (outcome.answer) return Pass(trial, ReadJson<QStringList>(*outcome.answer));
        if (trial.damages.size() > 1) return Halve(trial);
        // Only shipped content may stop the game, and only with an error that names the file.
        static const QRegularExpression fileAndReason(R"(content/\S+(, line \d+)?: .+)");
        const QRegularExpressionMatch error = fileAndReason.match(outcome.log);
        const Damage& damage = trial.damages.front();
        if (damage.IsContent() && error.hasMatch() && !outcome.hasCrashed) {
            return Record("refused", damage, trial, ": " + error.captured());
        }
        // Keeps the last 40 lines of the log, each on a new line and indented by four spaces.
        Record("FAILED", damage, trial, QString('\n' + outcome.log.section('\n', -40)).replace("\n", "\n    "));
    }

    /// One damage may have kept the game from meeting another, which then gets a further run.
    void Pass(const Trial& trial, const QStringList& met) {
        // With damages a, b and c of which only a was met, a survived, and b and c go back in the
        // queue. If their run meets neither, both are unmet. Each further run has fewer damages
        // than the last, so this ends.
        Trial rest{trial.scenario};
        for (const Damage& damage : trial.damages) {
            if (met.isEmpty())
                Record("unmet", damage, trial);
            else if (met.contains(damage.source))
                Record("survived", damage, trial);
            else
                rest.damages.push_back(damage);
        }
        if (!rest.damages.empty()) waiting.push_back(rest);
    }

    // Five damages become two and three, and the three run first, being pushed last. Neither part
    // is empty, as Judge calls this only for two or more.
    void Halve(const Trial& trial) {
        const auto middle = trial.damages.begin() + std::ssize(trial.damages) / 2;
        waiting.push_front({trial.scenario, {trial.damages.begin(), middle}});
        waiting.push_front({trial.scenario, {middle, trial.damages.end()}});
    }

    // ChooseTrials reads these lines back through --after, so the verdict, the name and the " ("
    // after it must keep their places.
    void Record(const QString& verdict, const Damage& damage, const Trial& trial, const QString& detail = {}) {
        ++verdicts[verdict];
        Print(QString("%1 %2 (%3)%4").arg(verdict, damage.Name(), trial.scenario->path.section('/', -2), detail));
    }

    Sandbox& sandbox;
    std::deque<Trial> waiting;
    std::map<QString, int> verdicts;
};

/// In a fixed random order, so that any beginning of the list is a fair sample.
std::vector<Trial> ChooseTrials(std::vector<Trial> trials, const QCommandLineParser& flags) {
    const QRegularExpression only(flags.value("only"));
    const QStringList lines =
        flags.isSet("after") ? QString(ReadFile(flags.value("after")).value()).split('\n') : QStringList();
    std::set<QString> passed;
    for (const QString& line : lines) {
        // Cuts "survived NAME (shop/buy.drive)" down to NAME. Damages that were unmet or FAILED
        // are not listed here, so they run again.
        if (line.startsWith("survived") || line.startsWith("refused"))
            passed.insert(line.section(" (", 0, 0).section(' ', 1));
    }
    // Looks at the first damage only, so it must come before Combine, while each trial still has
    // just one.
    std::erase_if(trials, [&](const Trial& trial) {
        const Damage& damage = trial.damages.front();
        return !damage.Name().contains(only) || passed.contains(damage.Name()) ||
               (flags.isSet("coarse") && !damage.wound.IsCoarse());
    });
    Random(1).Shuffle(trials);
    // The minimum keeps resize from adding empty trials, whose scenario would be null. A number
    // that cannot be read counts as 0 and leaves none.
    if (flags.isSet("sample")) trials.resize(std::min<size_t>(trials.size(), flags.value("sample").toUInt()));
    return trials;
}

bool Main(const QStringList& arguments) {
    QCommandLineParser flags;
    flags.addOptions({{"jobs", "", "N", "1"},
                      {"only", "", "REGEX"},
                      {"coarse", ""},
                      {"sample", "", "N"},
                      {"together", "", "N", "1"},
                      {"surveys", "", "DIR"},
                      {"after", "", "FILE"}});
    // Unlike process(), parse() needs no application object, which this program must not create
    // before it forks. An unknown flag leads to the usage text, as does finding no script.
    const QStringList scripts = flags.parse(arguments) ? FindScripts(flags.positionalArguments()) : QStringList();
    if (scripts.isEmpty()) {
        throw Failure(
            "usage: damage [--jobs N] [--only REGEX] [--coarse] [--sample N] [--together N] [--surveys DIR] "
            "[--after FILE] SCENARIO_OR_FOLDER...");
    }
    // Holds the profiles that stored damages are copied from, so it must last until the campaign
    // is over.
    const QTemporaryDir temporary;
    // At least 1, for with room for none Start would wait forever. Text that is no number reads as
    // 0.
    Sandbox sandbox(std::max(1, flags.value("jobs").toInt()));
    const std::vector<Scenario> scenarios =
        SurveyScenarios(sandbox, scripts, flags.isSet("surveys") ? flags.value("surveys") : temporary.path());
    // From here on, trials point into `scenarios`, which is const and stays in place until Run
    // returns.
    const std::vector<Trial> singles = ChooseTrials(PlanTrials(scenarios), flags);
    const std::vector<Trial> trials = Combine(singles, flags.value("together").toUInt());
    Print(QString("%1 damages in %2 runs").arg(singles.size()).arg(trials.size()));
    return Campaign(sandbox, trials).Run();
}

}  // namespace
}  // namespace nelka::damage

int main(int argc, char** argv) {
    try {
        // The status is 1 both for a FAILED verdict and for an error that ended the program early.
        return nelka::damage::Main({argv, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
