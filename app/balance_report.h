#pragma once
// `kitbash --headless --autoplay N --report DIR [--autotap 2,3,4,6]`: one bot per tap rate,
// each in its own process on a throwaway save, then DIR/levels.csv (a row per level played)
// and DIR/report.html, a page of charts a designer reads at a glance (inline SVG only).
#include <map>
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Takes options the parser passed (--report comes with --autoplay). The bots are one process
// group and die with the report (a parent death signal on Linux); SIGTERM, SIGINT or SIGHUP
// stops them and writes what they played so far. A bot that fails leaves the others' rows: the
// CSV and the page hold every row played, the page marks the rate that did not finish. Returns
// the exit code: 0 (also when stopped by a signal), 1 when a bot or a file failed, 2 when the
// report folder cannot be made.
int RunBalanceReport(const Options& options);

// The page for the rows of levels.csv (the bot's columns), one line per tap rate; `endings`
// marks the rates whose bot did not finish, with why.
std::string BalanceReportPage(const std::vector<std::vector<std::string>>& rows,
                              const std::map<float, std::string>& endings = {});

}  // namespace app
