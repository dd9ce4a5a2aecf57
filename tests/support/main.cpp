/*
 * Runs the registered tests inside one headless Process, and turns a fault handed to the log's
 * handler into a test failure.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Process.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    nelka::Process process(argc, argv, nelka::Process::Headless);
    nelka::Log::SetThreshold(nelka::LogLevel::Fault);
    nelka::Log::SetFaultHandler([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    return RUN_ALL_TESTS();
}
