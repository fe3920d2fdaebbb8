#ifndef PLATFORM_LINE_SCANNER_H_
#define PLATFORM_LINE_SCANNER_H_

#include <cstddef>
#include <string_view>

namespace platform {

// Splits bytes into lines at line feeds. Each line loses its line feed and
// one carriage return directly before it; bytes after the last line feed form
// a last line (less one closing carriage return); a final line feed yields no
// extra empty line.
//
// A line does not fit when its bytes, line feed and carriage return included,
// exceed max_line_size; a last line without a line feed does not fit at
// max_line_size bytes or more. Scanning stops at the first line that does not
// fit, after delivering the lines before it.
class LineScanner {
 public:
  LineScanner(std::string_view text, size_t max_line_size)
      : rest_(text), max_line_size_(max_line_size) {}

  // Moves to the next line. False at the end of the text or at a line that
  // does not fit; then LineTooLong() tells which.
  bool Scan();

  // The current line; valid while the scanned text lives.
  std::string_view Line() const { return line_; }

  // True once scanning has stopped at a line that does not fit.
  bool LineTooLong() const { return too_long_; }

 private:
  std::string_view rest_;
  std::string_view line_;
  size_t max_line_size_;
  bool too_long_ = false;
};

}  // namespace platform

#endif  // PLATFORM_LINE_SCANNER_H_
