#include "plugins/js/printer/printer.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/line_scanner.h"

namespace printer {
namespace {

constexpr size_t kMaxLineSize = 65536;

// What printing the lines of text adds to a printer whose indentation is
// indent_size bytes: each line with its indentation and a line feed. Empty
// when that does not fit in a size_t.
std::optional<size_t> PrintedSize(std::string_view text, size_t indent_size) {
  platform::LineScanner lines(text, kMaxLineSize);
  size_t size = 0;
  while (lines.Scan()) {
    if (__builtin_add_overflow(size, indent_size, &size) ||
        __builtin_add_overflow(size, lines.Line().size() + 1, &size)) {
      return std::nullopt;
    }
  }
  return size;
}

}  // namespace

std::unique_ptr<FilePrinter> New(PrinterConfig* conf) {
  std::unique_ptr<PrinterConfig> own_conf;
  if (conf == nullptr) {
    own_conf = std::make_unique<PrinterConfig>();
    conf = own_conf.get();
  }
  return std::make_unique<FilePrinter>(FilePrinter::NewKey(), conf, std::move(own_conf));
}

void FilePrinter::Outdent() {
  if (indent > 0) --indent;
}

void FilePrinter::PrintBlock(const std::function<void()>& body) {
  Indent();
  if (body) body();
  Outdent();
}

void FilePrinter::Append(platform::ByteBuffer content) {
  const std::string_view text = content.Bytes();
  // One pass to size the buffer, so that printing never reallocates it.
  if (const auto size = PrintedSize(text, genIdent().size())) buf.Grow(*size);
  platform::LineScanner lines(text, kMaxLineSize);
  while (lines.Scan()) P(lines.Line());
}

std::string FilePrinter::genIdent() const {
  int64_t spaceCount = 0;
  if (__builtin_mul_overflow(indent, conf->indentStep, &spaceCount) || spaceCount <= 0) {
    return std::string();
  }
  return std::string(static_cast<size_t>(spaceCount), ' ');
}

}  // namespace printer
