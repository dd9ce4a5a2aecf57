/*
 * Checks how settings from flags, environment variables and a JSON file are combined, and how a
 * bad one is reported. Both tests go through Read, which puts the file text into a temporary file
 * and passes its name in NELKA_SETTINGS, next to the variables a test has set.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>

#include <QTemporaryFile>

#include "engine/Failure.h"
#include "support/Printers.h"

namespace nelka {
namespace {

class SettingsTest : public testing::Test {
protected:
    Settings Read(const QStringList& flags, const QByteArray& fileText = "{}") {
        QTemporaryFile file;
        file.open();
        file.write(fileText);
        // Settings::Read gets only the file's name, so the text has to be out of the buffer by
        // then; the file is removed when this function returns.
        file.flush();
        environment.insert("NELKA_SETTINGS", file.fileName());
        return Settings::Read(flags, environment);
    }

    QProcessEnvironment environment;
};

TEST_F(SettingsTest, AFlagHoldsOverAVariableAndAVariableOverTheFile) {
    environment.insert("NELKA_SERVER_KEY", "variable");
    environment.insert("NELKA_PROFILE", "variable");
    // The profile is in all three sources, the server key in two and the market in the file alone,
    // so each of them is taken from a different source.
    const Settings settings = Read({"--profile", "flag"}, R"({"profile":"file","server-key":"file","market":"myket"})");
    EXPECT_EQ(settings.profile, "flag");
    EXPECT_EQ(settings.serverKey, "variable");
    EXPECT_EQ(settings.market, Market::Myket);
    EXPECT_TRUE(settings.server.isEmpty());
}

TEST_F(SettingsTest, ABadValueIsNamedInOneLine) {
    const std::tuple<QStringList, QByteArray, const char*> cases[] = {
        {{"--server", "ftp://host"}, "{}", "--server: bad value \"ftp://host\""},
        {{"--device-id", "short"}, "{}", "10 to 128"},
        {{"--market=Nowhere"}, "{}", "expected Bazaar"},
        {{"--profile"}, "{}", "--profile"},
        {{"--overrides", "no/such/folder"}, "{}", "expected a folder"},
        {{"--colour", "red"}, "{}", "colour"},
        {{"stray"}, "{}", "stray"},
        {{"--settings", "no/such/file"}, "{}", "no/such/file"},
        {{}, "{broken", "expected a JSON object"},
        {{}, R"({"sever":"x"})", "unknown setting \"sever\""},
        {{}, R"({"region":5})", "region"},
    };
    // Each failure must contain the expected words and no line break.
    for (const auto& [flags, file, expected] : cases) {
        using namespace testing;
        EXPECT_THAT([&] { Read(flags, file); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr(expected), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace nelka
