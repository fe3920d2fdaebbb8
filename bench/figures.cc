/*
 * Judges ratios against their bounds and prints them as a table. PrintFigures builds each row from
 * Target and Verdict, and Met decides both the verdict of a bounded figure and the result
 * returned.
 */
#include "bench/figures.h"

#include <iomanip>
#include <sstream>

namespace bench {
namespace {

std::string Target(const Figure& figure) {
  std::ostringstream text;
  switch (figure.kind) {
    case Figure::Kind::kAtLeast:
      text << ">= " << figure.bound;
      break;
    case Figure::Kind::kAtMost:
      text << "<= " << figure.bound;
      break;
    case Figure::Kind::kReported:
      text << "(reported)";
      break;
  }
  return text.str();
}

std::string Verdict(const Figure& figure) {
  if (figure.kind == Figure::Kind::kReported) return "";
  return Met(figure) ? "met" : "MISSED";
}

}  // namespace

bool Met(const Figure& figure) {
  // Comes before the kind, so a figure without a ratio is not met even when it is only reported,
  // though its verdict stays blank.
  if (!figure.ratio) return false;
  switch (figure.kind) {
    case Figure::Kind::kAtLeast:
      return *figure.ratio >= figure.bound;
    case Figure::Kind::kAtMost:
      return *figure.ratio <= figure.bound;
    case Figure::Kind::kReported:
      return true;
  }
  return false;
}

bool PrintFigures(std::ostream& out, const std::vector<Figure>& figures) {
  bool all_met = true;
  out << "\n"
      << std::left << std::setw(52) << "figure" << std::setw(9) << "ratio" << std::setw(12)
      << "target"
      << "verdict\n";
  for (const Figure& figure : figures) {
    // A stream of its own keeps the sticky fixed format and precision off out. Only the text is
    // rounded: 0.7504 prints as 0.750 yet misses a bound of at most 0.75.
    std::ostringstream ratio;
    if (figure.ratio) {
      ratio << std::fixed << std::setprecision(3) << *figure.ratio;
    } else {
      ratio << "-";
    }
    out << std::left << std::setw(52) << figure.name << std::setw(9) << ratio.str() << std::setw(12)
        << Target(figure) << Verdict(figure) << "\n"
        << "    " << (figure.ratio ? figure.measured : "not measured") << "\n";
    all_met = all_met && Met(figure);
  }
  return all_met;
}

}  // namespace bench
