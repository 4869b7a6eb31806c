#include "app/balance_report.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <thread>

#include "platform/quit_signals.h"
#include "tools/autoplay.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The columns of a bot's row (tools::AutoplayBot::kReportColumns).
enum Column { kRate, kLevel, kScene, kResult, kSeconds, kTaps, kStrikes, kSupers, kMoney, kRank, kExperience,
              kEnemySpeed, kWornHealth, kWornDamage, kColumnCount };

std::string RateName(float rate) {
  std::ostringstream text;
  text << rate;
  return text.str();
}

std::vector<std::string> SplitRow(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

size_t CountLines(const fs::path& path) {
  std::ifstream in(path);
  return static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

double Number(const std::string& cell) {
  try {
    return std::stod(cell);
  } catch (...) {
    return 0.0;
  }
}

// A line chart: x and y axes fitted to the points, one coloured line per series.
struct Series {
  std::string name;
  std::vector<std::pair<double, double>> points;
};

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string LineChart(const std::string& title, const std::string& xLabel, const std::vector<Series>& series) {
  static const char* colours[] = {"#e4572e", "#2e86ab", "#3bb273", "#a23b72", "#f3a712", "#6c757d"};
  const double width = 640, height = 310, left = 56, right = 16, top = 58, bottom = 44;
  double x0 = 1e300, x1 = -1e300, y0 = 0, y1 = -1e300;
  for (const Series& s : series)
    for (auto [x, y] : s.points) {
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  if (x1 < x0) x0 = 0, x1 = 1;
  if (x1 == x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  auto px = [&](double x) { return left + (x - x0) / (x1 - x0) * (width - left - right); };
  auto py = [&](double y) { return height - bottom - (y - y0) / (y1 - y0) * (height - top - bottom); };
  std::ostringstream svg;
  svg << "<svg viewBox=\"0 0 " << width << " " << height << "\" role=\"img\" aria-label=\"" << Escape(title) << "\">"
      << "<text x=\"" << left << "\" y=\"24\" class=\"title\">" << Escape(title) << "</text>"
      << "<line x1=\"" << left << "\" y1=\"" << py(y0) << "\" x2=\"" << width - right << "\" y2=\"" << py(y0)
      << "\" class=\"axis\"/><line x1=\"" << left << "\" y1=\"" << top << "\" x2=\"" << left << "\" y2=\"" << py(y0)
      << "\" class=\"axis\"/>";
  for (int i = 0; i <= 4; ++i) {
    double y = y0 + (y1 - y0) * i / 4.0, x = x0 + (x1 - x0) * i / 4.0;
    svg << "<text x=\"" << left - 6 << "\" y=\"" << py(y) + 4 << "\" class=\"tick\" text-anchor=\"end\">" << std::fixed
        << std::setprecision(y1 - y0 < 5 ? 2 : 0) << y << "</text>";
    svg << "<text x=\"" << px(x) << "\" y=\"" << height - bottom + 16 << "\" class=\"tick\" text-anchor=\"middle\">"
        << std::setprecision(0) << x << "</text>";
  }
  svg << "<text x=\"" << (left + width - right) / 2 << "\" y=\"" << height - 6 << "\" class=\"tick\" text-anchor=\"middle\">"
      << Escape(xLabel) << "</text>";
  double legendX = left;
  for (size_t i = 0; i < series.size(); ++i) {
    const char* colour = colours[i % std::size(colours)];
    svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
    for (auto [x, y] : series[i].points) svg << std::setprecision(1) << px(x) << "," << py(y) << " ";
    // The legend: a row under the title, clear of the lines, each entry as wide as its name.
    svg << "\"/><text x=\"" << legendX << "\" y=\"44\" class=\"tick\" fill=\"" << colour << "\">&#9632; "
        << Escape(series[i].name) << "</text>";
    legendX += 30.0 + 7.0 * static_cast<double>(series[i].name.size());
  }
  svg << "</svg>";
  return svg.str();
}

}  // namespace

std::string BalanceReportPage(const std::vector<std::vector<std::string>>& rows,
                              const std::map<float, std::string>& endings) {
  // Rows by tap rate, in the order they came.
  std::map<double, std::vector<const std::vector<std::string>*>> byRate;
  int topLevel = 1;
  for (const auto& row : rows) {
    if (row.size() < kColumnCount) continue;
    byRate[Number(row[kRate])].push_back(&row);
    topLevel = std::max(topLevel, static_cast<int>(Number(row[kLevel])));
  }
  // Levels go in bins so a long run still reads as a curve.
  int bin = std::max(1, topLevel / 40);
  std::vector<Series> winRate, length, speed, money, unlocked;
  std::ostringstream summary;
  // A rate whose bot did not finish is marked, also one that played no level at all.
  for (const auto& [rate, ending] : endings)
    if (!byRate.count(rate))
      summary << "<li><b>" << Escape(RateName(rate)) << " taps/s</b>: no level played; <b class=\"ended\">"
              << Escape(ending) << "</b></li>";
  for (const auto& [rate, list] : byRate) {
    auto ending = endings.find(static_cast<float>(rate));
    bool ended = ending != endings.end();
    std::string name = RateName(static_cast<float>(rate)) + " taps/s" + (ended ? " (incomplete)" : "");
    std::map<int, std::pair<double, int>> wins, seconds;  // bin -> (sum, count)
    int won = 0;
    Series runSpeed{name, {}}, runMoney{name, {}}, runUnlocked{name, {}};
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& row = *list[i];
      int key = (static_cast<int>(Number(row[kLevel])) - 1) / bin * bin + 1;
      bool win = row[kResult] == "win";
      won += win;
      wins[key].first += win, wins[key].second++;
      seconds[key].first += Number(row[kSeconds]), seconds[key].second++;
      double played = static_cast<double>(i + 1);
      runSpeed.points.push_back({played, Number(row[kEnemySpeed])});
      runMoney.points.push_back({played, Number(row[kMoney])});
      runUnlocked.points.push_back({played, Number(row[kExperience])});
    }
    Series rateWins{name, {}}, rateLength{name, {}};
    for (auto [key, sum] : wins) rateWins.points.push_back({key, 100.0 * sum.first / sum.second});
    for (auto [key, sum] : seconds) rateLength.points.push_back({key, sum.first / sum.second});
    winRate.push_back(rateWins), length.push_back(rateLength);
    speed.push_back(runSpeed), money.push_back(runMoney), unlocked.push_back(runUnlocked);
    summary << "<li><b>" << Escape(name) << "</b>: " << list.size() << " levels played, " << won << " won ("
            << std::fixed << std::setprecision(0) << (list.empty() ? 0.0 : 100.0 * won / list.size())
            << " %), reached level " << Escape((*list.back())[kLevel]);
    if (ended) summary << "; <b class=\"ended\">" << Escape(ending->second) << "</b>";
    summary << "</li>";
  }
  std::string levels = bin > 1 ? "level (bins of " + std::to_string(bin) + ")" : "level";
  std::ostringstream page;
  page << "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
          "content=\"width=device-width,initial-scale=1\"><title>Balance report</title><style>"
          "body{font-family:sans-serif;margin:12px;background:#fafafa;color:#222}"
          "svg{width:100%;max-width:640px;background:#fff;border:1px solid #ddd;margin:8px 0;display:block}"
          ".title{font-size:16px;font-weight:bold}.tick{font-size:12px}.axis{stroke:#888}.ended{color:#c0392b}"
          "</style></head><body><h1>Balance report</h1><ul>"
       << summary.str() << "</ul>"
       << LineChart("Win rate by level (%)", levels, winRate) << LineChart("Fight length by level (s)", levels, length)
       << LineChart("Enemy attack speed over the run", "levels played", speed)
       << LineChart("Money over the run", "levels played", money)
       << LineChart("Unlocked elements over the run", "levels played", unlocked) << "</body></html>\n";
  return page.str();
}

namespace {

// One bot: its own process, in the report's process group, on a throwaway save.
struct Bot {
  float rate = 0.0f;
  fs::path rows;
  pid_t pid = -1;      // 0 once it has ended
  std::string ending;  // why it did not finish, for the page; "" while running or when it did
};

// What a wait status says of a bot that did not finish cleanly ("" when it did).
std::string EndingOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "failed with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("failed, killed by SIG") + sigabbrev_np(WTERMSIG(status));
  return "failed";
}

// Starts the bot; the child joins `group` (a new one when 0) and dies with this process.
pid_t StartBot(const std::string& self, std::vector<std::string> args, const std::string& log, pid_t group) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec from here on.
    ::setpgid(0, group);
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(1);  // the report ended before the line above
#endif
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ::_exit(126);
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::execv(self.c_str(), argv.data());
    ::_exit(127);
  }
  // Set from both sides, so the group exists before either goes on.
  if (pid > 0) ::setpgid(pid, group == 0 ? pid : group);
  return pid;
}

// Stops every bot still running: a quit signal to the group, then, after a grace, a kill.
void StopBots(std::vector<Bot>& bots, pid_t group) {
  if (group > 0) ::kill(-group, SIGTERM);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (Bot& bot : bots) {
    if (bot.pid <= 0) continue;
    int status = 0;
    while (::waitpid(bot.pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ::kill(-group, SIGKILL);
        ::waitpid(bot.pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bot.pid = 0;
    bot.ending = "stopped";
  }
}

}  // namespace

int RunBalanceReport(const Options& options) {
  fs::path dir = options.report;
  std::error_code code;
  fs::create_directories(dir, code);
  if (!fs::is_directory(dir, code)) {
    std::fprintf(stderr, "kitbash: cannot make the report folder %s\n", dir.string().c_str());
    return 2;
  }
  std::vector<float> rates = options.autotapRates;
  if (rates.empty()) rates.push_back(options.autotap.value_or(4.0f));
  // A quit signal stops the bots too, and the report says what it has so far.
  platform::QuitSignals::Install();

  // One bot per rate, each its own process with its own throwaway save, all in one process
  // group that ends with the report.
  std::vector<Bot> bots;
  pid_t group = 0;
  std::string self = fs::read_symlink("/proc/self/exe", code).string();
  for (float rate : rates) {
    std::string name = RateName(rate);
    Bot bot;
    bot.rate = rate;
    bot.rows = dir / ("rows-" + name + ".csv");
    fs::path data = dir / ("save-" + name);
    fs::remove_all(data, code);
    std::vector<std::string> args = {self, "--headless", "--autoplay", std::to_string(*options.autoplay), "--autotap",
                                      name, "--seed", std::to_string(options.seed), "--data-dir", data.string(),
                                      "--report-rows", bot.rows.string()};
    if (!options.font.empty()) args.insert(args.end(), {"--font", options.font});
    bot.pid = StartBot(self, std::move(args), (dir / ("bot-" + name + ".log")).string(), group);
    if (bot.pid < 0) {
      std::fprintf(stderr, "kitbash: could not start the bot for %s taps a second\n", name.c_str());
      StopBots(bots, group);
      return 1;
    }
    if (group == 0) group = bot.pid;
    bots.push_back(bot);
  }

  // A progress line while they play.
  size_t total = rates.size() * static_cast<size_t>(*options.autoplay);
  auto started = std::chrono::steady_clock::now();
  int failed = 0;
  int stopSignal = 0;
  for (size_t running = bots.size(); running > 0;) {
    if ((stopSignal = platform::QuitSignals::Received())) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    size_t done = 0;
    for (Bot& bot : bots) {
      done += std::max<size_t>(CountLines(bot.rows), 1) - 1;
      int status = 0;
      if (bot.pid > 0 && waitpid(bot.pid, &status, WNOHANG) == bot.pid) {
        bot.pid = 0;
        --running;
        bot.ending = EndingOf(status);
        if (!bot.ending.empty()) ++failed;
      }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "\rreport: %zu/%zu levels, %.0f levels a second  ", done, total, done / std::max(seconds, 1e-3));
  }
  std::fprintf(stderr, "\n");
  if (stopSignal) {
    StopBots(bots, group);
    std::fprintf(stderr, "kitbash: stopping the report on SIG%s; the bots are stopped\n", sigabbrev_np(stopSignal));
  }

  // Every bot's rows, those of a failed or stopped one too: its page entry says so.
  std::ofstream csv(dir / "levels.csv");
  csv << tools::AutoplayBot::kReportColumns << "\n";
  std::vector<std::vector<std::string>> rows;
  std::map<float, std::string> endings;
  for (const Bot& bot : bots) {
    std::ifstream in(bot.rows);
    std::string line;
    std::getline(in, line);  // its own column line
    size_t played = 0;
    while (std::getline(in, line)) {
      csv << line << "\n";
      rows.push_back(SplitRow(line));
      ++played;
    }
    if (!bot.ending.empty())
      endings[bot.rate] = bot.ending + " after " + std::to_string(played) + " of " + std::to_string(*options.autoplay) +
                          " levels (see bot-" + RateName(bot.rate) + ".log)";
    fs::remove(bot.rows, code);
  }
  std::ofstream html(dir / "report.html");
  html << BalanceReportPage(rows, endings);
  if (!csv || !html) {
    std::fprintf(stderr, "kitbash: could not write the report in %s\n", dir.string().c_str());
    return 1;
  }
  std::printf("kitbash: wrote %s and %s (%zu levels%s)\n", (dir / "levels.csv").string().c_str(),
              (dir / "report.html").string().c_str(), rows.size(), stopSignal ? ", stopped early" : "");
  if (stopSignal) return 0;
  if (failed) {
    std::fprintf(stderr, "kitbash: %d of the bots failed (see %s/bot-*.log)\n", failed, dir.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
