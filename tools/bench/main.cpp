// Measures the game without a window, on the software renderer. Takes Google Benchmark's options.

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Process.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const nelka::Process process(argc, argv, nelka::Process::Headless);
    nelka::Log::SetThreshold(nelka::LogLevel::Warning);
    benchmark::RunSpecifiedBenchmarks();
}
