// Peak memory of the headless game playing many levels: what any level leaks shows as
// growth between 100 levels and 1,000 (the short form) or 10,000 (the long form).
// Over 1 MB of growth is reported as an error of the benchmark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Peak resident memory, in kB, of one headless bot run of `levels` levels; -1 when it failed.
long PeakRssKb(int levels) {
  char folder[] = "/tmp/kitbash-soak-XXXXXX";
  if (!::mkdtemp(folder)) return -1;
  std::string count = std::to_string(levels);
  pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(127);
    ::execl(KITBASH_BINARY, KITBASH_BINARY, "--headless", "--autoplay", count.c_str(), "--data-dir", folder,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

void SoakPeakMemory(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  long early = 0, late = 0;
  for (auto _ : state) {
    early = PeakRssKb(100);
    late = PeakRssKb(levels);
  }
  state.counters["rss_100_levels_kb"] = static_cast<double>(early);
  state.counters["rss_kb"] = static_cast<double>(late);
  state.counters["growth_kb"] = static_cast<double>(late - early);
  if (early < 0 || late < 0) state.SkipWithError("a run of the game failed");
  else if (late - early > 1024) state.SkipWithError("peak memory grew by more than 1 MB");
}
BENCHMARK(SoakPeakMemory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
