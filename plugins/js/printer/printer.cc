#include "plugins/js/printer/printer.h"

#include <utility>

#include "platform/line_scanner.h"

namespace printer {
namespace {

constexpr size_t kMaxLineSize = 65536;

}  // namespace

std::unique_ptr<FilePrinter> New(PrinterConfig* conf) {
  std::unique_ptr<PrinterConfig> own_conf;
  if (conf == nullptr) {
    own_conf = std::make_unique<PrinterConfig>();
    conf = own_conf.get();
  }
  return std::make_unique<FilePrinter>(FilePrinter::NewKey(), conf,
                                       std::move(own_conf));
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
  platform::LineScanner lines(content.Bytes(), kMaxLineSize);
  while (lines.Scan()) P(lines.Line());
}

std::string FilePrinter::genIdent() const {
  int64_t spaceCount = 0;
  if (__builtin_mul_overflow(indent, conf->indentStep, &spaceCount) ||
      spaceCount <= 0) {
    return std::string();
  }
  return std::string(static_cast<size_t>(spaceCount), ' ');
}

}  // namespace printer
