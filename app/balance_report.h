#pragma once
// `kitbash --headless --autoplay N --report DIR [--autotap 2,3,4,6]`: one bot per tap rate,
// each in its own process on a throwaway save, then DIR/levels.csv (a row per level played)
// and DIR/report.html, a page of charts a designer reads at a glance (inline SVG only).
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Takes options the parser passed (--report comes with --autoplay). Returns the exit code: 0,
// 1 when a bot or a file failed, 2 when the report folder cannot be made.
int RunBalanceReport(const Options& options);

// The page for the rows of levels.csv (the bot's columns), one line per tap rate.
std::string BalanceReportPage(const std::vector<std::vector<std::string>>& rows);

}  // namespace app
