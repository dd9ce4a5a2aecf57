/*
 * Turns flags, environment variables and a JSON file into one Settings value, and writes the help
 * text. A single table of options drives all of it: each entry has a name, its help and a function
 * that checks a value and stores it. Read applies the file first and then, for each option, the
 * flag or else the variable, so the later source overwrites the earlier. Any bad input ends in a
 * Failure whose text names where it came from.
 */
#include "app/Settings.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include "engine/Failure.h"

namespace nelka {
namespace {

[[noreturn]] void Refuse(const QString& reason) {
    throw Failure(reason);
}

// The pattern must cover the whole value, not just a part: with "iran|abroad", "iranian" is
// refused. Returns the value unchanged, so that a check can stand inside an assignment.
QString Matching(const QString& value, const char* pattern, const char* expected) {
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch()) {
        Refuse(expected);
    }
    return value;
}

// Strict parsing refuses malformed text that Qt would otherwise repair. The host is asked for as
// well, since a URL can be valid without one.
QString WebAddress(const QString& value) {
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        Refuse("expected an address such as http://127.0.0.1:7350");
    }
    return value;
}

// Case does not matter, so "googleplay" gives GooglePlay.
Market KnownMarket(const QString& value) {
    for (const Market market : EnumValues<Market>()) {
        if (value.compare(EnumName(market), Qt::CaseInsensitive) == 0) return market;
    }
    // These names are written out by hand, here and in the option's help, so a new market must be
    // added in both places.
    Refuse("expected Bazaar, Myket, Hillapay, ZarinPal, GooglePlay or Website");
}

// The function is a plain pointer, so an entry's lambda cannot capture anything and works on its
// two arguments alone.
struct Option {
    QString name;
    QString valueName;
    QString meaning;
    void (*apply)(Settings& settings, const QString& value);
};

// An entry added here becomes a flag, a variable, a member of the settings file and a line of the
// help without further code.
const Option options[] = {
    {"profile", "DIR", "the folder of the player's data (default: nelka in the user's data folder)",
     [](Settings& settings, const QString& value) { settings.profile = value; }},
    {"server", "URL", "the game server (default: a server inside the game)",
     [](Settings& settings, const QString& value) { settings.server = WebAddress(value); }},
    {"server-key", "KEY", "the key that the server asks of a login",
     [](Settings& settings, const QString& value) { settings.serverKey = value; }},
    {"device-id", "ID", "the id under which this device logs in (default: the profile's own)",
     [](Settings& settings, const QString& value) {
         settings.deviceId = Matching(value, "[!-~]{10,128}", "expected 10 to 128 Latin characters without blanks");
     }},
    {"market", "NAME", "Bazaar, Myket, Hillapay, ZarinPal, GooglePlay or Website",
     [](Settings& settings, const QString& value) { settings.market = KnownMarket(value); }},
    {"region", "iran|abroad", "where the device is (default: by its time zone); GooglePlay sells only in Iran",
     [](Settings& settings, const QString& value) {
         // Matching has thrown on anything else, so false can only mean abroad. "Iran" with a
         // capital is refused.
         settings.inIran = Matching(value, "iran|abroad", "expected iran or abroad") == "iran";
     }},
    {"probe-url", "URL", "a page that answers 200 while the device is online (default: the server's)",
     [](Settings& settings, const QString& value) { settings.probeUrl = WebAddress(value); }},
    {"content-url", "URL", "the folder of the downloadable content (default: the server's)",
     [](Settings& settings, const QString& value) { settings.contentUrl = WebAddress(value); }},
    {"store-page", "URL", "the game's page in the market's store",
     [](Settings& settings, const QString& value) {
         settings.storePage = Matching(value, "(https?|bazaar|myket|market)://\\S+", "expected a web or store link");
     }},
    {"support-email", "ADDRESS", "where support mails go",
     [](Settings& settings, const QString& value) {
         settings.supportEmail = Matching(value, "[\\w.+-]+@[\\w.-]+", "expected a mail address");
     }},
    {"overrides", "DIR", "files that replace the game's own, such as the ad accounts in DIR/content/ads.json",
     [](Settings& settings, const QString& value) {
         if (!QFileInfo(value).isDir()) Refuse("expected a folder");
         settings.overrides = value;
     }},
    {"test-host", "URL", "with --dev: the staging service that the test scene signs up with (default: none)",
     [](Settings& settings, const QString& value) { settings.testHost = WebAddress(value); }},
};

// For example, "device-id" becomes NELKA_DEVICE_ID.
QString VariableName(const QString& option) {
    return "NELKA_" + option.toUpper().replace('-', '_');
}

void Apply(const Option& option, const QString& value, const QString& origin, Settings& settings) {
    try {
        // Checked inside the try, so that an empty value is reported with its origin like any
        // other bad one.
        if (value.isEmpty()) {
            Refuse("expected a value");
        }
        option.apply(settings, value);
    } catch (const Failure& error) {
        // Gives, for example: --region: bad value "mars": expected iran or abroad. All three texts
        // go in with one call, so a "%3" inside the value is not taken for a placeholder.
        Refuse(QString("%1: bad value \"%2\": %3").arg(origin, value, error.Reason()));
    }
}

void ApplyFile(const QString& path, Settings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse(path + ": " + file.errorString());
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Also catches an empty file and broken JSON, since both parse to a null document.
    if (!document.isObject()) {
        Refuse(path + ": expected a JSON object of settings");
    }
    const QJsonObject values = document.object();
    for (const QString& name : values.keys()) {
        // Only names from the table are known, so "dev" and "settings" are refused in a file.
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == std::end(options)) {
            Refuse(QString("%1: unknown setting \"%2\"").arg(path, name));
        }
        // A member that is not a string, such as a bare number, turns into an empty string here
        // and is refused by Apply.
        Apply(*option, values[name].toString(), path + ": " + name, settings);
    }
}

void Parse(const QStringList& flags, QCommandLineParser& parser) {
    parser.addOption({"settings", {}, "FILE"});
    parser.addOption(QCommandLineOption("dev"));
    for (const Option& option : options) {
        // The description stays empty because Help writes its own text from the table.
        parser.addOption({option.name, {}, option.valueName});
    }
    // The parser skips the first entry as the program's name, and the flags come without one, so a
    // name is put in front.
    if (!parser.parse(QStringList{"nelka"} + flags)) {
        Refuse(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        Refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
}

/// A file that was named must exist; the usual one need not.
std::optional<QString> SettingsFile(const QCommandLineParser& parser, const QProcessEnvironment& environment) {
    const QString named = parser.isSet("settings") ? parser.value("settings") : environment.value("NELKA_SETTINGS");
    // Empty when no such file exists, and then the run goes without a settings file.
    const QString usual = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "nelka/settings.json");
    const QString path = named.isEmpty() ? usual : named;
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

}  // namespace

Settings Settings::Read(const QStringList& flags, const QProcessEnvironment& environment) {
    QCommandLineParser parser;
    Parse(flags, parser);

    Settings settings;
    settings.dev = parser.isSet("dev");
    // Set before any source is applied, so that each of them can replace it.
    settings.profile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nelka";
    if (const std::optional<QString> file = SettingsFile(parser, environment)) {
        // The whole file is checked, so a bad value in it stops the start even if a flag would
        // override it.
        ApplyFile(*file, settings);
    }
    for (const Option& option : options) {
        if (parser.isSet(option.name)) {
            // If a flag is given twice, the parser returns the last value. The variable of the
            // same option is then not looked at, not even to check it.
            Apply(option, parser.value(option.name), "--" + option.name, settings);
        } else if (const QString variable = VariableName(option.name); !environment.value(variable).isEmpty()) {
            // An empty variable counts as not set, whereas an empty flag is an error.
            Apply(option, environment.value(variable), variable, settings);
        }
    }
    return settings;
}

QString Settings::Help() {
    const auto line = [](const QString& flag, const QString& meaning) {
        // A negative width pads on the right: "server URL" has 10 characters and gets 12 blanks,
        // so the meanings line up. A flag longer than 22 would push its meaning out of line.
        return QString("  --%1 %2\n").arg(flag, -22).arg(meaning);
    };
    QString help = "Usage: nelka [options]\n\n";
    for (const Option& option : options) {
        help += line(option.name + ' ' + option.valueName, option.meaning);
    }
    // These three are not in the table, so their lines are kept by hand.
    help += line("settings FILE", "a JSON file of settings (default: nelka/settings.json in the user's config folder)");
    help += line("dev", "show the developer overlay (as a flag only)");
    help += line("help", "this text");
    return help +
           "\nEvery option can also be a variable (NELKA_SERVER_KEY for --server-key) or a member of the settings\n"
           "file ({\"server-key\": \"...\"}). A flag holds over a variable, and a variable over the file.\n";
}

}  // namespace nelka
